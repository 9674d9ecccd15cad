// The link label: its colours under the mouse, and what a click opens (the machine's shell.log).

#include "wizard/URLLabel.h"

#include <gtest/gtest.h>

#include "ShellRequests.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using forms::Application;

// Moves a pretended mouse over a link label, presses and releases it, and checks the label's
// colour after the steps and the requests in shell.log. Application().SetControlUnderMouse tells
// the label that the mouse has come or gone, while MouseDown and MouseUp are called on it
// directly. A request is made only on a release inside the label that follows a press, so both the
// order of calls and the coordinates matter.
class URLLabelTest : public ::testing::Test {
 protected:
  // The label is declared last, so the form it is added to already exists when this initialiser
  // runs.
  URLLabelTest() : link(form.Add<TURLLabel>("LabelCompany")) {
    // A fresh machine for each test keeps requests of earlier tests out of the counts.
    test::UseFreshMachine();
    link.SetBounds(7, 7, 60, 13);
    // Without this the label could fit itself to its caption, and the edge coordinates in the
    // tests depend on a size of 60 by 13.
    link.SetAutoSize(false);
    forms::TFont font = link.Font();
    // Black is neither of the link's two mouse colours, so a restored colour can be told from
    // them.
    font.Color = forms::clBlack;
    link.SetFont(font);
  }
  // This body runs before the members are destroyed, so the application does not keep a pointer to
  // a label that is gone.
  ~URLLabelTest() override { Application().SetControlUnderMouse(nullptr); }

  forms::TColor Colour() const { return link.Font().Color; }

  forms::TForm form{"TFormLinks"};
  forms::TLabel& other = form.Add<forms::TLabel>("LabelOther");
  TURLLabel& link;
};

TEST_F(URLLabelTest, StartsAsAHandPointingLinkToTheMaker) {
  TURLLabel fresh(form, "LabelFresh");
  EXPECT_EQ(fresh.Caption(), "Click me!");
  EXPECT_EQ(fresh.Cursor(), forms::crHandPoint);
  EXPECT_EQ(fresh.ColorMoveOver(), forms::clBlue);
  EXPECT_EQ(fresh.ColorClick(), forms::clRed);
  EXPECT_FALSE(fresh.URL().empty());
}

TEST_F(URLLabelTest, ClickOpensTheAddressAndColoursFollowTheMouse) {
  link.SetURL("https://www.example.com/");
  // The label remembers its black here, before it turns blue, and gets it back when the mouse
  // leaves.
  Application().SetControlUnderMouse(&link);
  EXPECT_EQ(Colour(), forms::clBlue);
  link.MouseDown(3, 4);
  EXPECT_EQ(Colour(), forms::clRed);
  EXPECT_TRUE(ShellRequests().empty()) << "not before the button is released";
  link.MouseUp(60, 13);  // the bottom right corner is still on the label
  EXPECT_EQ(Colour(), forms::clBlue);
  Application().SetControlUnderMouse(&other);
  EXPECT_EQ(Colour(), forms::clBlack) << "the colour it had when the mouse came";

  auto requests = ShellRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], (nlohmann::json{{"request", "ShellExecute"}, {"verb", "open"},
                                          {"file", "https://www.example.com/"}, {"show", "normal"}}));
}

TEST_F(URLLabelTest, WithoutAnAddressTheCaptionIsOpened) {
  // An empty address is the sign to use the caption, which is passed on just as it is written.
  link.SetURL("");
  link.SetCaption("www.example.org");
  Application().SetControlUnderMouse(&link);
  link.MouseDown(1, 1);
  link.MouseUp(1, 1);
  auto requests = ShellRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["file"], "www.example.org");
}

TEST_F(URLLabelTest, ReleasingOutsideOpensNothingAndRestoresTheColour) {
  struct Case {
    // Each point is one pixel past an edge: left, top, right and bottom. As 60 and 13 still count
    // as inside, the first ones outside are 61 and 14.
    int x, y;
  } outside[] = {{-1, 5}, {5, -1}, {61, 5}, {5, 14}};
  Application().SetControlUnderMouse(&link);
  for (const Case& at : outside) {
    link.MouseDown(5, 5);
    link.MouseUp(at.x, at.y);
    EXPECT_EQ(Colour(), forms::clBlack) << at.x << "," << at.y;
  }
  EXPECT_TRUE(ShellRequests().empty());
}

TEST_F(URLLabelTest, LeavingWhilePressedAndComingBack) {
  Application().SetControlUnderMouse(&link);
  link.MouseDown(5, 5);
  // Leaving restores the colour but does not forget the press, so the label turns red and not blue
  // on return, and a release there still opens the address.
  Application().SetControlUnderMouse(&other);
  EXPECT_EQ(Colour(), forms::clBlack);
  Application().SetControlUnderMouse(&link);
  EXPECT_EQ(Colour(), forms::clRed) << "still pressed";
  link.MouseUp(5, 5);
  EXPECT_EQ(ShellRequests().size(), 1u);
}

TEST_F(URLLabelTest, ReleaseWithoutAPressOpensNothing) {
  Application().SetControlUnderMouse(&link);
  // The mouse is over the label, so only the missing press can hold the request back.
  link.MouseUp(5, 5);
  EXPECT_TRUE(ShellRequests().empty());
}

}  // namespace
}  // namespace corvane
