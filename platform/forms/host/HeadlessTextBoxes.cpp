// Edits, memos and rich-text boxes headless: described by their text; the scripted user types
// into those that are not read-only.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

// One peer serves all three kinds of text box; Typed and WantsKey bring in the differences between
// them.
class HeadlessTextBox : public HeadlessPeer {
 public:
  explicit HeadlessTextBox(TCustomEdit& box) : HeadlessPeer(box), box_(box) {}

  // Replaces the whole text, unlike OwnKey, which appends. The read-only check comes before the
  // event, so a refused action neither moves the focus nor changes the text.
  void TypeText(const std::string& text) override {
    CheckWritable();
    Application().HandleEvent([&] {
      box_.SetFocus();
      box_.SetText(Typed(text));
    });
  }

 private:
  void CheckWritable() const {
    if (box_.ReadOnly()) throw EScriptedAction(box_.Name() + " is read-only");
  }
  // Just the single-line edit passes input through its own Typed; the kind is checked first
  // because the cast itself checks nothing.
  std::string Typed(const std::string& text) const {
    return box_.Kind() == ControlKind::Edit ? static_cast<const TEdit&>(box_).Typed(text) : text;
  }

  // A read-only box ignores the key silently. Enter arrives without a character and becomes a line
  // break, stored as "\r\n", if the box wants that key; other keys without a character leave the
  // text alone.
  void OwnKey(TKey key, char typed) override {
    if (box_.ReadOnly()) return;
    if (key == vkReturn && box_.WantsKey(key)) typed = '\n';
    if (typed != 0) box_.SetText(Typed(box_.Text() + (typed == '\n' ? std::string("\r\n") : std::string(1, typed))));
  }

  void DescribeOwn(nlohmann::ordered_json& record) const override {
    record["text"] = box_.Text();
    record["readOnly"] = box_.ReadOnly();
  }

  TCustomEdit& box_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TEdit& edit) { return std::make_unique<host::HeadlessTextBox>(edit); }
std::unique_ptr<ControlPeer> CreatePeer(TMemo& memo) { return std::make_unique<host::HeadlessTextBox>(memo); }
std::unique_ptr<ControlPeer> CreatePeer(TRichEdit& richEdit) {
  return std::make_unique<host::HeadlessTextBox>(richEdit);
}

}  // namespace corvane::forms::backend
