#pragma once
// What the edit windows share: the user's typing reaches the model (EN_CHANGE), and the model's
// text reaches the window without moving the caret while the user types.

#include "platform/forms/Edit.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {

class TextBoxPeer : public WindowPeer {
 public:
  TextBoxPeer(TCustomEdit& box, const char* windowClass, DWORD style)
      : WindowPeer(box, windowClass, style | ReadOnlyStyle(box), WS_EX_CLIENTEDGE), box_(box) {
    // The RichEdit control takes read-only only from the message.
    SendMessageA(window(), EM_SETREADONLY, box.ReadOnly(), 0);
  }

  void Changed(Change what) override {
    if (what == Change::Caption && following_) return;
    if (what == Change::Style) SendMessageA(window(), EM_SETREADONLY, box_.ReadOnly(), 0);
    WindowPeer::Changed(what);
  }

  void Commanded(WORD code) override {
    if (code != EN_CHANGE) return;
    const int length = GetWindowTextLengthA(window());
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window(), text.data(), length + 1)));
    following_ = true;
    // The flag is cleared also when a change handler fails.
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{following_};
    box_.SetText(text);
  }

 private:
  static DWORD ReadOnlyStyle(const TCustomEdit& box) { return box.ReadOnly() ? ES_READONLY : 0; }

  TCustomEdit& box_;
  bool following_ = false;
};

}  // namespace corvane::forms::win32
