#pragma once
// The rows of a list view in another process: its texts are read through memory lent in that
// process, since a list view fills only buffers of its own address space.

#include <windows.h>

#include <nlohmann/json.hpp>

namespace probe {

inline constexpr const char* kListViewClass = "SysListView32";

// {"rows": [[first column, sub-items...], ...], "selected": row or -1}
nlohmann::json DescribeListViewRows(HWND list);

}  // namespace probe
