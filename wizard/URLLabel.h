#pragma once
// TURLLabel: a label that behaves like a web link. It changes colour under the mouse and opens
// its address with the shell when clicked.

#include <string>

#include "platform/forms/Forms.h"

namespace corvane {

class TURLLabel : public forms::TLabel {
 public:
  TURLLabel(forms::TForm& owner, std::string name);
  const char* KindName() const override { return "link"; }

  // The text colour while the mouse is over the label, and while a button is held on it.
  forms::TColor ColorMoveOver() const { return colorMoveOver_; }
  void SetColorMoveOver(forms::TColor colour) { colorMoveOver_ = colour; }
  forms::TColor ColorClick() const { return colorClick_; }
  void SetColorClick(forms::TColor colour) { colorClick_ = colour; }
  // What a click opens; when empty, the caption is opened instead.
  const std::string& URL() const { return url_; }
  void SetURL(const std::string& url) { url_ = url; }

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(int x, int y) override;
  void MouseUp(int x, int y) override;

 private:
  void SetTextColour(forms::TColor colour);

  forms::TColor colorMoveOver_ = forms::clBlue;
  forms::TColor colorClick_ = forms::clRed;
  std::string url_ = "https://www.brindle.example/";
  forms::TColor colourOnEntry_;
  bool pressed_ = false;
};

}  // namespace corvane
