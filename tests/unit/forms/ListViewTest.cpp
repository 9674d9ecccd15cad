// The report list view: rows and their columns, the update bracket, selection by the scripted
// user and what screens.log shows of it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/forms/ListView.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::forms {
namespace {

// Counts what its control tells the realisation.
class TCountingPeer : public ControlPeer {
 public:
  // Item changes are counted apart, so that other kinds of change cannot disturb the numbers the
  // test compares.
  void Changed(Change what) override { what == Change::Items ? ++items : ++others; }
  platform::WindowHandle Handle() const override { return 0; }
  int items = 0, others = 0;
};

TEST(ListView, TheUpdateBracketTellsTheRealisationOnce) {
  TForm form("TFormList");
  TListView& list = form.Add<TListView>("ListDrive");
  auto counting = std::make_unique<TCountingPeer>();
  // Taken before the move, since the pointer is empty afterwards. The list owns the peer from then
  // on, and the reference is good until the list lets go of it.
  TCountingPeer& peer = *counting;
  list.SetPeer(std::move(counting));
  list.BeginUpdate();
  list.Clear();
  // With Clear this makes four changes inside the bracket, which must reach the peer as one.
  for (const char* drive : {"E:", "F:", "G:"}) list.AddRow({drive, "USB", "1.00 GB"});
  EXPECT_EQ(peer.items, 0);
  list.EndUpdate();
  EXPECT_EQ(peer.items, 1);
  list.AddRow({"H:"});
  EXPECT_EQ(peer.items, 2) << "outside the bracket at once";
  EXPECT_EQ(list.FindRow("G:"), 2);
  EXPECT_EQ(list.FindRow("Z:"), -1);
  // Four rows exist by now, so the valid indexes are 0 to 3, and 5 must leave nothing selected.
  list.SetItemIndex(5);
  EXPECT_EQ(list.ItemIndex(), -1) << "no such row";
  list.SetPeer(nullptr);
}

class ListViewScripted : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    list.AddColumn("Drive", 60, taLeftJustify);
    list.AddColumn("Label", 300, taLeftJustify);
    list.AddColumn("Free", 100, taRightJustify);
    list.AddRow({"E:", "STICK", "1.50 GB"});
    // One value short on purpose: the log must show the missing third column as an empty string.
    list.AddRow({"F:", "CARD"});
    list.OnChange = [this] { selected.push_back(list.ItemIndex()); };
    Application().SetMainForm(&form);
  }
  // The application outlives the fixture, so it must not keep a pointer to the form.
  void TearDown() override { Application().SetMainForm(nullptr); }

  TForm form{"TFormDrives"};
  TListView& list = form.Add<TListView>("ListDrive");
  std::vector<int> selected;
};

TEST_F(ListViewScripted, RowsAreSelectedByTheirFirstColumn) {
  // The rows are named by their text in the Drive column. F: is row 1 and E: is row 0, the order
  // in which OnChange records them.
  WriteText(InMachine("answers"), "select ListDrive F:\nselect ListDrive E:\n");
  form.Show();
  Application().Run();
  EXPECT_EQ(selected, (std::vector<int>{1, 0}));
  std::ifstream log(platform::host::MachineFolder() + "/screens.log");
  std::string line;
  // The first line belongs to the first wait, before either selection was carried out.
  std::getline(log, line);
  const nlohmann::json record = nlohmann::json::parse(line)["controls"][0];
  EXPECT_EQ(record["kind"], "list");
  EXPECT_EQ(record["columns"][2], (nlohmann::json{{"caption", "Free"}, {"width", 100}, {"alignment", "right"}}));
  // Three strings per row keep this an array of arrays. With two per row, nlohmann would read the
  // braces as an object of names and values, as it does for the column above.
  EXPECT_EQ(record["rows"], (nlohmann::json{{"E:", "STICK", "1.50 GB"}, {"F:", "CARD", ""}}));
}

TEST_F(ListViewScripted, AMissingRowEndsTheRun) {
  WriteText(InMachine("answers"), "select ListDrive Q:\n");
  form.Show();
  // The run takes place in a child process, so its exit does not end the test program; the text is
  // searched for in what the child writes to its error output.
  EXPECT_EXIT(Application().Run(), ::testing::ExitedWithCode(1), "has no row Q:");
}

}  // namespace
}  // namespace corvane::forms
