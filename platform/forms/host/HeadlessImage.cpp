// An image headless: described by the file it shows.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

class HeadlessImage : public HeadlessPeer {
 public:
  explicit HeadlessImage(TImage& image) : HeadlessPeer(image), image_(image) {}

 private:
  void DescribeOwn(nlohmann::ordered_json& record) const override {
    // Being present, though empty, this field stops Describe from filling in the control's
    // caption.
    record["caption"] = "";
    // Graphic goes before Picture when both are set, and only the file name is recorded; with
    // neither set the record has no "picture" field.
    if (image_.Graphic()) record["picture"] = image_.Graphic()->FileName();
    else if (image_.Picture()) record["picture"] = image_.Picture()->FileName();
    record["transparent"] = image_.Transparent();
  }

  TImage& image_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TImage& image) { return std::make_unique<host::HeadlessImage>(image); }

}  // namespace corvane::forms::backend
