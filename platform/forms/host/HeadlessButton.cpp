// A push button headless: the space bar presses it, as it does a real one.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

class HeadlessButton : public HeadlessPeer {
 public:
  explicit HeadlessButton(TButton& button) : HeadlessPeer(button), button_(button) {}

 private:
  void OwnKey(TKey key, char) override {
    // Key comes here only when KeyPressed returned false, so a space that a handler or the form
    // has used does not press the button as well.
    if (key == vkSpace) button_.Click();
  }
  void DescribeOwn(nlohmann::ordered_json& record) const override {
    // Describe adds a false "default" only where this field is missing, so the value set here
    // stays.
    record["default"] = button_.Default();
    // A picture without a file name is recorded by its size, 16 by 16 pixels as "16x16"; without a
    // picture the field is left out.
    if (const auto& picture = button_.Picture())
      record["picture"] = !picture->FileName().empty() ? picture->FileName()
                                                       : std::to_string(picture->Width()) + "x" +
                                                             std::to_string(picture->Height());
  }

  TButton& button_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TButton& button) { return std::make_unique<host::HeadlessButton>(button); }

}  // namespace corvane::forms::backend
