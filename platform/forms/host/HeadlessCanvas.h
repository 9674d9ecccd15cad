#pragma once
// The headless canvas: it keeps a record of what was drawn, in the form screens.log shows it.

#include <nlohmann/json.hpp>

#include "platform/forms/Canvas.h"

namespace corvane::forms::host {

class THeadlessCanvas : public TCanvas {
 public:
  // {"fill": [left, top, right, bottom], "color": "#RRGGBB"}
  void FillRect(const TRect& rect, TColor color) override;
  // {"draw": file name, "x", "y", "width", "height"}
  void Draw(int x, int y, const TPicture& picture) override;
  // {"text": text, "x", "y", "font": {"name", "size", "style", "color"}}
  void TextOut(int x, int y, const std::string& text, const TFont& font) override;

  const nlohmann::ordered_json& Record() const { return record_; }

 private:
  nlohmann::ordered_json record_ = nlohmann::ordered_json::array();
};

}  // namespace corvane::forms::host
