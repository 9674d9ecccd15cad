// The column of welcome buttons once startup has arranged it.

#include <gtest/gtest.h>

#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

using test::Message;

// One combination of the four choices with the column it must give. Tops start at 126 and grow by
// 35 for each visible button, and a hidden one leaves no gap: the third visible button is at 196
// whichever it is. Two readme choices, three modes and two values for each of the other flags make
// the 24 rows below.
struct ColumnCase {
  bool readme;
  std::uint8_t mode;
  bool selectable;
  bool advanced;
  const char* column;  // the visible buttons from the top, with their tops
};

// Every package choice that the column depends on.
constexpr ColumnCase kColumns[] = {
    {false, 0, false, false, "Install 126, Exit 161"},
    {false, 0, false, true, "Install 126, Advanced 161, Exit 196"},
    {false, 0, true, false, "Install 126, Components 161, Exit 196"},
    {false, 0, true, true, "Install 126, Components 161, Advanced 196, Exit 231"},
    {true, 0, false, false, "Install 126, Readme 161, Exit 196"},
    {true, 0, false, true, "Install 126, Readme 161, Advanced 196, Exit 231"},
    {true, 0, true, false, "Install 126, Readme 161, Components 196, Exit 231"},
    {true, 0, true, true, "Install 126, Readme 161, Components 196, Advanced 231, Exit 266"},
    // Mode 1 offers the drive through the components button, selectable components or not.
    {false, 1, false, false, "Install 126, Components 161, Exit 196"},
    {false, 1, false, true, "Install 126, Components 161, Advanced 196, Exit 231"},
    {false, 1, true, false, "Install 126, Components 161, Exit 196"},
    {false, 1, true, true, "Install 126, Components 161, Advanced 196, Exit 231"},
    {true, 1, false, false, "Install 126, Readme 161, Components 196, Exit 231"},
    {true, 1, false, true, "Install 126, Readme 161, Components 196, Advanced 231, Exit 266"},
    {true, 1, true, false, "Install 126, Readme 161, Components 196, Exit 231"},
    {true, 1, true, true, "Install 126, Readme 161, Components 196, Advanced 231, Exit 266"},
    // Mode 2 has neither components nor advanced options.
    {false, 2, false, false, "Install 126, Exit 161"},
    {false, 2, false, true, "Install 126, Exit 161"},
    {false, 2, true, false, "Install 126, Exit 161"},
    {false, 2, true, true, "Install 126, Exit 161"},
    {true, 2, false, false, "Install 126, Readme 161, Exit 196"},
    {true, 2, false, true, "Install 126, Readme 161, Exit 196"},
    {true, 2, true, false, "Install 126, Readme 161, Exit 196"},
    {true, 2, true, true, "Install 126, Readme 161, Exit 196"},
};

// The folder is set in each mode, so that the mode alone decides how the buttons look.
// SmallPackage must hold at least one component, since front() is used without a check.
PackageSpec ColumnPackage(const ColumnCase& c) {
  PackageSpec spec = test::SmallPackage();
  if (c.readme) spec.support.readme = PackagedFile{"Readme.txt", std::string_view("notes"), 0, std::nullopt};
  spec.removableDrive.mode = c.mode;
  spec.removableDrive.folder = "\\Demo";
  spec.advancedOptions = c.advanced;
  spec.components.front().selectable = c.selectable;
  return spec;
}

class WelcomeColumnTest : public test::StartupTest {
 protected:
  std::string VisibleColumn() const {
    // The names follow this array, not the tops. Two buttons that had changed places would keep
    // their position in the text but show each other's tops, and the comparison would fail.
    const std::pair<const char*, const forms::TButton*> column[] = {
        {"Install", &form_->BtnInstall},   {"Readme", &form_->BtnReadme}, {"Components", &form_->BtnComponents},
        {"Advanced", &form_->BtnAdvanced}, {"Exit", &form_->BtnExit},
    };
    std::string shown;
    for (const auto& [name, button] : column) {
      if (!button->Visible()) continue;
      if (!shown.empty()) shown += ", ";
      // The brackets make a std::string out of the blank and the number first; the name and the
      // blank are both C strings and could not be added to each other.
      shown += name + (" " + std::to_string(button->Top()));
    }
    return shown;
  }

  // The button that leads to the drive screen follows the mode; the other keeps its texts.
  void ExpectDriveButtonOfMode(std::uint8_t mode) const {
    const std::string installHint = "Install Demo 1.0 on this computer";
    // Indexed by mode, so it must stay within 0 to 2. In mode 0 both buttons have their own texts.
    // In mode 1 the components button takes messages 77 and 78, and in mode 2 the install button
    // takes them while the components button returns to 8 and 9.
    const struct {
      std::string installCaption, installHint, componentsCaption, componentsHint;
    } texts[] = {
        {Message(4), installHint, Message(8), Message(9)},
        {Message(4), installHint, Message(77), Message(78)},
        {Message(77), Message(78), Message(8), Message(9)},
    };
    EXPECT_EQ(form_->BtnInstall.Caption(), texts[mode].installCaption);
    EXPECT_EQ(form_->BtnInstall.Hint(), texts[mode].installHint);
    EXPECT_EQ(form_->BtnComponents.Caption(), texts[mode].componentsCaption);
    EXPECT_EQ(form_->BtnComponents.Hint(), texts[mode].componentsHint);
  }
};

TEST_F(WelcomeColumnTest, ClosesUpwardsWithExitLast) {
  for (const ColumnCase& c : kColumns) {
    // The mode is a std::uint8_t, which a stream would print as a character, hence the int.
    SCOPED_TRACE(testing::Message() << "readme " << c.readme << ", mode " << int(c.mode) << ", selectable "
                                    << c.selectable << ", advanced " << c.advanced);
    StartWizard(ColumnPackage(c));
    EXPECT_EQ(VisibleColumn(), c.column);
    EXPECT_EQ(form_->ReadmePresent(), c.readme);
    // Checks the components button's texts even where the column hides it, as in mode 2.
    ExpectDriveButtonOfMode(c.mode);
  }
}

}  // namespace
}  // namespace corvane
