// folder-picker.exe RESULTS TITLE PATH: opens the folder picker as the folder screen does, with
// TITLE as its title and PATH in its edit, for test_folder_picker.py to drive. RESULTS gets one
// line "tree <path>" each time the tree's selection moves and, when the picker closes, "ok <path>"
// or "cancel <path>" with the edit's text.

#include <cstdio>
#include <string>

#include "platform/ComApartment.h"
#include "wizard/DirSel.h"

namespace {

class ResultLines {
 public:
  explicit ResultLines(const char* path) : file_(std::fopen(path, "wb")) {}
  ~ResultLines() {
    if (file_) std::fclose(file_);
  }
  ResultLines(const ResultLines&) = delete;
  ResultLines& operator=(const ResultLines&) = delete;

  bool Open() const { return file_ != nullptr; }
  // Flushed at once: the test reads the file while the picker is open.
  void Add(const std::string& kind, const std::string& path) {
    std::fprintf(file_, "%s %s\n", kind.c_str(), path.c_str());
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace corvane;
  if (argc != 4) {
    std::fputs("usage: folder-picker RESULTS TITLE PATH\n", stderr);
    return 2;
  }
  ResultLines results(argv[1]);
  if (!results.Open()) return 2;
  platform::ComApartment com;
  TFormDirSel picker(nullptr);
  picker.DirTree.OnChange = [&](forms::TTreeNode*) { results.Add("tree", picker.DirTree.SelectedPath()); };
  const bool chosen = picker.Browse(argv[2], argv[3]) == forms::mrOk;
  results.Add(chosen ? "ok" : "cancel", picker.ChosenPath());
  return 0;
}
