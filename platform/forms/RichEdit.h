#pragma once
// A read-only rich-text box with a vertical scroll bar (the readme and the licence). On Windows
// the RichEdit control shows the document; the model keeps its plain text on both builds.

#include <string>
#include <vector>

#include "platform/forms/Edit.h"

namespace corvane::forms {

class TRichEdit : public TCustomEdit {
 public:
  static constexpr const char* kNamePrefix = "RichEdit";
  TRichEdit(TForm& owner, std::string name);
  std::unique_ptr<ControlPeer> CreatePeer() override;

  // Loads a file: rich text when it begins with "{\rtf", plain text otherwise. Raises
  // EInOutError when it cannot be read.
  void LoadFromFile(const std::string& path);
  // Shows the document; the text becomes its plain text.
  void SetRichText(const std::string& rtf);
  void SetPlainText(const std::string& text);
  // The document as loaded: RTF when IsRich, else the plain text.
  const std::string& Document() const { return document_; }
  bool IsRich() const { return rich_; }
  std::vector<std::string> Lines() const { return SplitLines(Text()); }

 private:
  std::string document_;
  bool rich_ = false;
};

}  // namespace corvane::forms
