#pragma once
// The welcome screen: the title row, the date and extra lines, the column of welcome buttons, and
// the notices of the rights test and of an earlier installation. Silent mode builds it too,
// never shown.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "package/MessageTable.h"
#include "package/ProductIdentity.h"
#include "platform/forms/Forms.h"
#include "previous/PreviousNotices.h"
#include "wizard/SetupControls.h"
#include "wizard/WelcomeColumn.h"

namespace corvane {

struct TWelcomeContext {
  forms::TForm& form;  // the labels are added to it; its font and caption are the screen's
  TSetupControls& controls;
  const TMessageTable& messages;
  const TProductIdentity& product;
};

class TWelcomeScreen {
 public:
  explicit TWelcomeScreen(TWelcomeContext context) : context_(context) {}

  // The labels from the title row to the extra line, the window caption and the button texts.
  void Build(const std::string& extraLine);
  void ShowIcon(const std::string& iconPath);
  // The rights test failed: only the removable-drive installation remains, or nothing does.
  void ShowNoRightsNotices(bool removableDriveRemains);
  // The drive screen lies where the rights notices stand: it hides them while it is shown.
  void SetNoRightsNoticesVisible(bool visible);
  // Hides the buttons that the column leaves out and moves the others up; the drive button gets
  // its texts.
  void ArrangeColumn(const TWelcomeColumnFlags& flags);
  void ShowPreviousNotices(const TPreviousNotices& notices);

  // Leaving for another screen hides the column, the hint and the notices; the title lines stay.
  void Hide();
  // Back on the welcome screen: the buttons the column rules allow (where they stood), the hint
  // and the notices; the default button takes the focus.
  void Restore(const TWelcomeColumnFlags& flags);

  forms::TLabel& AddNoticeLabel(const std::string& text);
  // The lines about an earlier installation, in their order.
  const std::vector<forms::TLabel*>& NoticeLabels() const { return noticeLabels_; }

 private:
  forms::TLabel& AddWelcomeLabel(int left, int top, const std::string& text);
  forms::TLabel& AddWelcomeLink(int left, int top, const std::string& text, const std::string& address);
  forms::TLabel& AddTitlePart(int left, const std::string& text, const std::string& address);
  forms::TButton& WelcomeButton(TWelcomeButton button);
  std::array<forms::TButton*, kColumnButtons> ColumnButtons() const;

  TWelcomeContext context_;
  int noRightsTop_ = 0;  // below the extra line
  std::vector<forms::TLabel*> noRightsLabels_;
  std::vector<forms::TLabel*> noticeLabels_;
  int noticeTop_ = 63;  // 7 above the page heading's design top
};

}  // namespace corvane
