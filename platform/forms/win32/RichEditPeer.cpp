// The rich-text box is the system's RichEdit control (riched20.dll), the document streamed in as
// RTF or as plain text. ES_DISABLENOSCROLL keeps the scroll bar also for a short text.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/TextBoxPeer.h"

#include <richedit.h>

namespace corvane::forms::win32 {
namespace {

const char* RichEditClass() {
  static const bool loaded = LoadLibraryA("riched20.dll") != nullptr;
  (void)loaded;
  return "RichEdit20A";
}

struct StreamSource {
  const std::string& bytes;
  std::size_t at = 0;
};

DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto& source = *reinterpret_cast<StreamSource*>(cookie);
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(wanted), source.bytes.size() - source.at);
  std::copy_n(source.bytes.data() + source.at, count, buffer);
  source.at += count;
  *given = static_cast<LONG>(count);
  return 0;
}

class RichEditPeer : public TextBoxPeer {
 public:
  explicit RichEditPeer(TRichEdit& richEdit)
      : TextBoxPeer(richEdit, RichEditClass(), ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL | ES_DISABLENOSCROLL), richEdit_(richEdit) {
    StreamIn();
  }

  // The window shows the document; the model's plain text is derived from it.
  void Changed(Change what) override {
    if (what == Change::Items) return StreamIn();
    if (what != Change::Caption) TextBoxPeer::Changed(what);
  }
  void Commanded(WORD) override {}

 private:
  void StreamIn() {
    StreamSource source{richEdit_.Document()};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadSource};
    SendMessageA(window(), EM_STREAMIN, richEdit_.IsRich() ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&stream));
  }

  TRichEdit& richEdit_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TRichEdit& richEdit) {
  return std::make_unique<win32::RichEditPeer>(richEdit);
}

}  // namespace corvane::forms::backend
