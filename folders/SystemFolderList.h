#pragma once
// The system folder list of the support DLL: entries "%TOKEN%" + optional "*" + value, the value
// running up to the next "%" or the end ("%FONTS%C:\Windows\Fonts%SHARED%*D:\Shared").

#include <string>
#include <vector>

namespace corvane {

class TSystemFolderList {
 public:
  struct Entry {
    std::string token;  // upper-cased, with both percent signs
    std::string value;  // as the support DLL wrote it
    bool shared = false;
  };

  TSystemFolderList() = default;
  // Text before the first "%", a token without its closing "%" and a value with a line break
  // (it would split the log's lines of every path below it) define nothing.
  explicit TSystemFolderList(const std::string& text);

  // The first entry for an upper-cased token; nullptr when there is none.
  const Entry* Find(const std::string& token) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace corvane
