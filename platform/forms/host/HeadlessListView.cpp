// A list view headless: described by its columns and rows; a row is selected by its first column.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::host {
namespace {

const char* AlignmentName(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return "right";
    case taCenter: return "center";
    case taLeftJustify: break;
  }
  // Left alignment leaves the switch by its break and ends here, as would a value that no case
  // names.
  return "left";
}

class HeadlessListView : public HeadlessPeer {
 public:
  explicit HeadlessListView(TListView& list) : HeadlessPeer(list), list_(list) {}

  void Select(const std::string& item) override {
    const int row = list_.FindRow(item);
    // Thrown before HandleEvent is entered, so an unknown row goes to the caller and not to the
    // application's exception handler, and nothing has been pressed yet.
    if (row < 0) throw EScriptedAction(list_.Name() + " has no row " + item);
    Application().HandleEvent([&] {
      // The press, at mid-width and two pixels from the top, moves the focus and runs the mouse
      // handlers before the selected row changes.
      PressAt(list_.Width() / 2, 2);
      list_.SetItemIndex(row);
    });
  }

 private:
  void DescribeOwn(nlohmann::ordered_json& record) const override {
    record["caption"] = "";
    nlohmann::ordered_json columns = nlohmann::ordered_json::array();
    for (const TListColumn& column : list_.Columns())
      columns.push_back({{"caption", column.caption}, {"width", column.width}, {"alignment", AlignmentName(column.alignment)}});
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : list_.Rows()) {
      std::vector<std::string> texts = row;
      // Short rows are padded with empty texts: one text under three columns gives three entries.
      // A row longer than the columns keeps its extra texts.
      texts.resize(std::max(texts.size(), list_.Columns().size()));
      rows.push_back(texts);
    }
    record["columns"] = columns;
    record["rows"] = rows;
    record["selected"] = list_.ItemIndex();
  }

  TListView& list_;
};

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TListView& list) { return std::make_unique<host::HeadlessListView>(list); }

}  // namespace corvane::forms::backend
