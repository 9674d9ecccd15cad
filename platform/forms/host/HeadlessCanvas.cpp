/*
 * Turns each drawing call into one JSON object at the end of a single array, so the order of the
 * records is the order of the calls.
 */
#include "platform/forms/host/HeadlessCanvas.h"

#include "platform/forms/Picture.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {

void THeadlessCanvas::FillRect(const TRect& rect, TColor color) {
  record_.push_back({{"fill", {rect.left, rect.top, rect.right, rect.bottom}}, {"color", ColorText(color)}});
}

void THeadlessCanvas::Draw(int x, int y, const TPicture& picture) {
  record_.push_back(
      {{"draw", picture.FileName()}, {"x", x}, {"y", y}, {"width", picture.Width()}, {"height", picture.Height()}});
}

void THeadlessCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
  // The style is written as the plain flag value, unlike a control's font record, which splits it
  // into bold, italic and underline.
  record_.push_back({{"text", text},
                     {"x", x},
                     {"y", y},
                     {"font", {{"name", font.Name}, {"size", font.Size}, {"style", font.Style}, {"color", ColorText(font.Color)}}}});
}

}  // namespace corvane::forms::host
