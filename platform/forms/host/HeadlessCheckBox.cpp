// A checkbox headless: a click or the space bar toggles it; check and uncheck must change it.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

class HeadlessCheckBox : public HeadlessPeer {
 public:
  explicit HeadlessCheckBox(TCheckBox& checkBox) : HeadlessPeer(checkBox), checkBox_(checkBox) {}

  void SetCheck(bool checked) override {
    if (checkBox_.Checked() == checked)
      throw EScriptedAction(checkBox_.Name() + " is " + (checked ? "checked" : "unchecked") + " already");
    HeadlessPeer::Click();
  }

 private:
  void OwnKey(TKey key, char) override {
    if (key == vkSpace) checkBox_.Toggle();
  }
  void DescribeOwn(nlohmann::ordered_json& record) const override { record["checked"] = checkBox_.Checked(); }
  void Clicked() override { checkBox_.Toggle(); }

  TCheckBox& checkBox_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TCheckBox& checkBox) {
  return std::make_unique<host::HeadlessCheckBox>(checkBox);
}

}  // namespace corvane::forms::backend
