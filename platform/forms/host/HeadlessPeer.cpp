/*
 * Carries out the scripted user's actions on a control through the same press, release and key
 * calls for each kind, and builds its log record. Derived peers supply what differs through
 * DescribeOwn, Clicked and OwnKey, and override the actions that are refused here.
 */
#include "platform/forms/host/HeadlessPeer.h"

#include <cstdio>

namespace corvane::forms::host {

std::string ColorText(TColor color) {
  const TColor rgb = ColorToRGB(color);
  char text[8];
  // Red is in the lowest byte, so 0xD1B499 becomes "#99B4D1"; the eight characters just hold that
  // and the closing null.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  return text;
}

namespace {

nlohmann::ordered_json FontRecord(const TFont& font) {
  return {{"name", font.Name},
          {"size", font.Size},
          {"bold", (font.Style & fsBold) != 0},
          {"italic", (font.Style & fsItalic) != 0},
          {"underline", (font.Style & fsUnderline) != 0},
          {"color", ColorText(font.Color)}};
}

}  // namespace

nlohmann::ordered_json HeadlessPeer::Describe() const {
  nlohmann::ordered_json record{{"name", control_.Name()}, {"kind", control_.KindName()}};
  // The kind's fields come first, so that the checks below can see which of the text, caption and
  // default fields it has already set.
  DescribeOwn(record);
  if (!record.contains("text") && !record.contains("caption")) record["caption"] = control_.Caption();
  record["left"] = control_.Left();
  record["top"] = control_.Top();
  record["width"] = control_.Width();
  record["height"] = control_.Height();
  record["enabled"] = control_.Enabled();
  if (!record.contains("default")) record["default"] = false;
  record["focused"] = control_.Focused();
  record["font"] = FontRecord(control_.Font());
  record["color"] = ColorText(control_.Color());
  return record;
}

void HeadlessPeer::PressAt(int x, int y) {
  if (control_.CanFocus()) control_.SetFocus();
  control_.MousePressed(mbLeft, 0, x, y);
  control_.MouseUp(x, y);
}

void HeadlessPeer::Click() {
  Application().HandleEvent([this] {
    PressAt(control_.Width() / 2, control_.Height() / 2);
    Clicked();
  });
}

void HeadlessPeer::Key(TKey key, TShiftState shift, char typed) {
  if (!control_.CanFocus()) throw EScriptedAction(control_.Name() + " cannot take the keyboard focus");
  // Handling the key may destroy this peer, after which control_ could not be read; the local
  // reference still leads to the control.
  TControl& control = control_;
  Application().HandleEvent([&] {
    control.SetFocus();
    if (!control.KeyPressed(key, shift)) OwnKey(key, typed);
    // The press may have closed the form and with it this peer, or given a modal form its
    // result, which hides it before the release comes; the release goes where the focus is, as
    // on Windows.
    if (control.Peer() && control.Focused() && control.Owner().ModalResult() == mrNone)
      control.KeyReleased(key, shift);
  });
}

// These four refuse by default; a kind that supports the action overrides it.
void HeadlessPeer::TypeText(const std::string&) { Refuse("text"); }
void HeadlessPeer::SetCheck(bool checked) { Refuse(checked ? "check" : "uncheck"); }
void HeadlessPeer::Select(const std::string&) { Refuse("select"); }
void HeadlessPeer::ClickState(const std::string&) { Refuse("click-state"); }

void HeadlessPeer::Refuse(const std::string& action) const {
  throw EScriptedAction("\"" + action + "\" does not apply to " + control_.Name() + ", a " + control_.KindName());
}

}  // namespace corvane::forms::host
