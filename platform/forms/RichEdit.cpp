/*
 * Keeps a document in its loaded form beside the plain text held by the edit control. LoadFromFile
 * chooses the form by the first five bytes. Both setters store the document and its kind before
 * they notify, so that a listener to Change::Items can read them.
 */
#include "platform/forms/RichEdit.h"

#include "platform/Files.h"
#include "platform/forms/Backend.h"
#include "platform/forms/RtfText.h"

namespace corvane::forms {

TRichEdit::TRichEdit(TForm& owner, std::string name) : TCustomEdit(owner, std::move(name), ControlKind::RichEdit) {
  SetReadOnly(true);
}

std::unique_ptr<ControlPeer> TRichEdit::CreatePeer() { return backend::CreatePeer(*this); }

void TRichEdit::LoadFromFile(const std::string& path) {
  platform::File file = platform::File::Open(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  // Sized beforehand, because ReadExact writes into characters that must already exist.
  std::string content(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadExact(content.data(), content.size());
  if (content.starts_with("{\\rtf"))
    SetRichText(content);
  else
    SetPlainText(content);
}

void TRichEdit::SetRichText(const std::string& rtf) {
  document_ = rtf;
  rich_ = true;
  Notify(Change::Items);
  SetText(RtfToPlainText(rtf));
}

void TRichEdit::SetPlainText(const std::string& text) {
  document_ = text;
  rich_ = false;
  Notify(Change::Items);
  SetText(text);
}

}  // namespace corvane::forms
