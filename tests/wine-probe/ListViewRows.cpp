/*
 * Reads the texts of a list view that belongs to another process. For each cell a request record
 * is copied into that process, the list is asked to fill the text behind it, and the text is
 * copied back and converted to UTF-8. Counts and the selection travel as plain message results and
 * need no such memory.
 */
#include "ListViewRows.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Text.h"

namespace probe {
namespace {

constexpr int kTextCapacity = 512;

// An item record and its text buffer in the list's process, freed when done.
class RemoteItem {
 public:
  // One block holds the record and, right behind it, the text. The allocation can fail, so Valid
  // has to be asked before Text.
  explicit RemoteItem(HANDLE process)
      : process_(process),
        memory_(static_cast<char*>(
            VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + kTextCapacity, MEM_COMMIT, PAGE_READWRITE))) {}
  ~RemoteItem() {
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
  }
  RemoteItem(const RemoteItem&) = delete;
  RemoteItem& operator=(const RemoteItem&) = delete;

  bool Valid() const { return memory_ != nullptr; }

  std::string Text(HWND list, int row, int column) {
    // The record has this process's layout, so the list's process must use the same pointer size.
    // The text pointer is an address over there and must not be followed here.
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = memory_ + sizeof(LVITEMA);
    item.cchTextMax = kTextCapacity;
    if (!WriteProcessMemory(process_, memory_, &item, sizeof item, nullptr)) return "";
    const auto length = SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(memory_));
    std::vector<char> text(kTextCapacity);
    if (!ReadProcessMemory(process_, memory_ + sizeof(LVITEMA), text.data(), text.size(), nullptr)) return "";
    // The returned length is capped at the buffer's size before the text is cut to it.
    return Utf8FromAnsi(std::string(text.data(), std::min<std::size_t>(static_cast<std::size_t>(length), text.size())));
  }

 private:
  HANDLE process_;
  char* memory_;
};

}  // namespace

nlohmann::json DescribeListViewRows(HWND list) {
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  nlohmann::json rows = nlohmann::json::array();
  // If the process cannot be opened, the rows stay empty but the selection is still reported.
  if (process) {
    const auto header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    const auto columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    const auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    RemoteItem item(process);
    for (int row = 0; item.Valid() && row < count; ++row) {
      nlohmann::json texts = nlohmann::json::array();
      for (int column = 0; column < columns; ++column) texts.push_back(item.Text(list, row, column));
      rows.push_back(texts);
    }
    CloseHandle(process);
  }
  // Starting at -1 searches from the first row, and the result is -1 when nothing is selected.
  const auto selected = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return {{"rows", rows}, {"selected", selected}};
}

}  // namespace probe
