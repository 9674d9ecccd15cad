// A gauge headless: described by its position.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

class HeadlessGauge : public HeadlessPeer {
 public:
  explicit HeadlessGauge(TGauge& gauge) : HeadlessPeer(gauge), gauge_(gauge) {}

 private:
  void DescribeOwn(nlohmann::ordered_json& record) const override {
    // Describe looks only at whether a caption field exists, so this empty one keeps the control's
    // own caption out of the record.
    record["caption"] = "";
    // Position and maximum are recorded as they are, with no percentage worked out.
    record["progress"] = gauge_.Progress();
    record["maxValue"] = gauge_.MaxValue();
  }

  TGauge& gauge_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TGauge& gauge) { return std::make_unique<host::HeadlessGauge>(gauge); }

}  // namespace corvane::forms::backend
