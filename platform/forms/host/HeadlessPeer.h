#pragma once
// A control of a shown headless form: what the scripted user does to it and how screens.log
// describes it. Each kind of control has its own peer (Headless<Kind>.cpp).

#include <nlohmann/json.hpp>

#include <string>

#include "platform/Errors.h"
#include "platform/forms/Forms.h"

namespace corvane::forms::host {

// An action the control cannot take (typing into a button); the scripted user ends the run.
class EScriptedAction : public Exception {
 public:
  using Exception::Exception;
};

class HeadlessPeer : public ControlPeer {
 public:
  explicit HeadlessPeer(TControl& control) : control_(control) {}
  void Changed(Change) override {}
  platform::WindowHandle Handle() const override { return 0; }
  TControl& Control() const { return control_; }

  // The record of screens.log: the fields every control has, then its kind's own.
  nlohmann::ordered_json Describe() const;

  // The scripted user's actions. Each first checks that it applies (else EScriptedAction),
  // then runs what it sets off behind the application's exception handler.
  // A left click in the middle of the control: the press, the release, then the kind's click.
  void Click();
  // The key pressed with the control focused; `typed` is its character (0 for none).
  void Key(TKey key, TShiftState shift, char typed);
  virtual void TypeText(const std::string& text);
  virtual void SetCheck(bool checked);
  // A tree node by its text path from the top ("a/b"), a list row by its first column.
  virtual void Select(const std::string& item);
  virtual void ClickState(const std::string& item);

 protected:
  virtual void DescribeOwn(nlohmann::ordered_json& /*record*/) const {}
  // The click as the kind takes it, after the mouse press and release.
  virtual void Clicked() { control_.Click(); }
  // What the control does with a key that neither its handler nor the form used.
  virtual void OwnKey(TKey /*key*/, char /*typed*/) {}
  // A press of the left button at (x, y), as the mouse gives it.
  void PressAt(int x, int y);
  [[noreturn]] void Refuse(const std::string& action) const;

 private:
  TControl& control_;
};

// "#RRGGBB" of a colour (system colours as the standard scheme has them).
std::string ColorText(TColor color);

}  // namespace corvane::forms::host
