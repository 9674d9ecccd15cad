/*
 * Keeps a text box's text in the caption inherited from TControl, so a change passes through
 * SetCaption to the peer before OnChange runs.
 */
#include "platform/forms/Edit.h"

#include "platform/forms/Backend.h"

namespace corvane::forms {

TCustomEdit::TCustomEdit(TForm& owner, std::string name, ControlKind kind) : TControl(owner, std::move(name), kind) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomEdit::SetText(const std::string& text) {
  // An OnChange handler that sets the same text again stops here instead of recursing.
  if (text == Caption()) return;
  SetCaption(text);
  ReportChange();
}

void TCustomEdit::ReportChange() {
  if (OnChange) OnChange();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Notify(Change::Style);
}

void TEdit::SetMaxLength(std::size_t maxLength) {
  maxLength_ = maxLength;
  Notify(Change::Style);
}

std::string TEdit::Typed(const std::string& typed) const {
  return maxLength_ > 0 && typed.size() > maxLength_ ? typed.substr(0, maxLength_) : typed;
}

std::vector<std::string> TMemo::Lines() const { return SplitLines(Text()); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    // Skips the LF of a CR LF pair so that it ends one line, not two: "a\r\n\r\nb" gives "a", ""
    // and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::unique_ptr<ControlPeer> TEdit::CreatePeer() { return backend::CreatePeer(*this); }
std::unique_ptr<ControlPeer> TMemo::CreatePeer() { return backend::CreatePeer(*this); }

}  // namespace corvane::forms
