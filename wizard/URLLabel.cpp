/*
 * Tracks the mouse over a label to recolour it and, when a press ends inside its bounds, opens the
 * address through the shell.
 */
#include "wizard/URLLabel.h"

#include "platform/Shell.h"

namespace corvane {

TURLLabel::TURLLabel(forms::TForm& owner, std::string name)
    : forms::TLabel(owner, std::move(name)), colourOnEntry_(Font().Color) {
  SetCursor(forms::crHandPoint);
  SetCaption("Click me!");
}

void TURLLabel::MouseEnter() {
  // Read afresh on each entry, so that a colour set after construction is the one restored on
  // leaving.
  colourOnEntry_ = Font().Color;
  SetTextColour(pressed_ ? colorClick_ : colorMoveOver_);
}

void TURLLabel::MouseLeave() { SetTextColour(colourOnEntry_); }

void TURLLabel::MouseDown(int, int) {
  pressed_ = true;
  SetTextColour(colorClick_);
}

// Releasing the button outside the label takes the click back.
void TURLLabel::MouseUp(int x, int y) {
  const bool outside = x < 0 || y < 0 || x > Width() || y > Height();
  if (outside) {
    SetTextColour(colourOnEntry_);
  } else if (pressed_) {
    // pressed_ ensures that a release without a press on this label opens nothing.
    platform::ShellOpen(url_.empty() ? Caption() : url_, "", "", Owner().Handle(), platform::swShowNormal);
    SetTextColour(colorMoveOver_);
  }
  pressed_ = false;
}

void TURLLabel::SetTextColour(forms::TColor colour) {
  forms::TFont font = Font();
  font.Color = colour;
  SetFont(font);
}

}  // namespace corvane
