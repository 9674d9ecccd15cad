#pragma once
// Text boxes: a one-line edit, a multi-line memo and a read-only rich-text box. Their text is
// the control's caption, as in the VCL.

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace corvane::forms {

class TCustomEdit : public TControl {
 public:
  const std::string& Text() const { return Caption(); }
  // Runs OnChange when the text changes, whether the program or the user changes it.
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  std::function<void()> OnChange;

 protected:
  TCustomEdit(TForm& owner, std::string name, ControlKind kind);
  void ReportChange();

 private:
  bool readOnly_ = false;
};

class TEdit : public TCustomEdit {
 public:
  static constexpr const char* kNamePrefix = "Edit";
  TEdit(TForm& owner, std::string name) : TCustomEdit(owner, std::move(name), ControlKind::Edit) {}
  std::unique_ptr<ControlPeer> CreatePeer() override;
  // The most characters the user may type; 0 for no limit. The program may set a longer text.
  std::size_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::size_t maxLength);
  // What typing `typed` over the whole text leaves: cut to MaxLength.
  std::string Typed(const std::string& typed) const;

 private:
  std::size_t maxLength_ = 0;
};

// Several lines; CR LF between them.
class TMemo : public TCustomEdit {
 public:
  static constexpr const char* kNamePrefix = "Memo";
  TMemo(TForm& owner, std::string name) : TCustomEdit(owner, std::move(name), ControlKind::Memo) {}
  std::unique_ptr<ControlPeer> CreatePeer() override;
  // On, Enter starts a new line; off (as for the component description), it reaches the form.
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool wantReturns) { wantReturns_ = wantReturns; }
  bool WantsKey(TKey key) const override { return key == vkReturn && wantReturns_ && !ReadOnly(); }
  std::vector<std::string> Lines() const;

 private:
  bool wantReturns_ = true;
};

// The lines of a text, split at CR LF, CR or LF; no line after a final line break.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace corvane::forms
