// ShowModal on real windows: a timer of the layer sends what the user would while the modal loop
// runs; Enter, Esc and a click on a button with a modal result end it with that result.

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"

#include <windows.h>

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

TEST(ModalFormRealisation, KeysAndClicksEndTheModalLoopWithTheirResult) {
  TForm dialog("TFormDirSel");
  dialog.SetBorderStyle(bsDialog);
  dialog.SetClientSize(250, 90);
  TEdit& folder = dialog.Add<TEdit>("EditFolder");
  folder.SetBounds(7, 7, 236, 21);
  TButton& ok = dialog.Add<TButton>("BtnOK");
  ok.SetBounds(7, 50, 75, 25);
  ok.SetCaption("OK");
  ok.SetDefault(true);
  ok.SetModalResult(mrOk);
  TButton& cancel = dialog.Add<TButton>("BtnCancel");
  cancel.SetBounds(90, 50, 75, 25);
  cancel.SetCaption("Cancel");
  cancel.SetCancel(true);
  cancel.SetModalResult(mrCancel);

  struct Case {
    const char* what;
    const TControl* target;
    UINT message;
    WPARAM wParam;
    TModalResult result;
  } cases[] = {
      {"Enter in the edit", &folder, WM_KEYDOWN, VK_RETURN, mrOk},
      {"Esc in the edit", &folder, WM_KEYDOWN, VK_ESCAPE, mrCancel},
      {"a click on OK", &ok, BM_CLICK, 0, mrOk},
      {"the close button", nullptr, WM_CLOSE, 0, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.SetFocus();
    TTimer user;
    int fired = 0;
    user.OnTimer = [&] {
      if (fired++) return;
      HWND target = c.target ? WindowOf(*c.target) : reinterpret_cast<HWND>(dialog.Handle());
      PostMessageA(target, c.message, c.wParam, 0);
    };
    user.SetInterval(50);
    EXPECT_EQ(dialog.ShowModal(), c.result);
    EXPECT_FALSE(dialog.Showing());
  }
}

}  // namespace
}  // namespace corvane::forms
