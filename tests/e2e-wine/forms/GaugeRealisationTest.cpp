// The progress bar of a gauge that counts bytes: the common control's range is 32-bit, so a total
// above 2 GiB must still move the bar from empty to full.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/forms/Forms.h"

#include <windows.h>
#include <commctrl.h>

namespace corvane::forms {
namespace {

TEST(GaugeRealisation, AByteCountAbove2GiBRunsFromEmptyToFull) {
  TForm form("TFormGaugeTest");
  form.SetClientSize(300, 60);
  TGauge& gauge = form.Add<TGauge>("GaugeProgress0");
  gauge.SetBounds(7, 7, 286, 20);
  form.Show();
  const auto window = reinterpret_cast<HWND>(gauge.Handle());
  const auto top = static_cast<int>(SendMessageA(window, PBM_GETRANGE, FALSE, 0));
  ASSERT_GT(top, 0);

  constexpr std::int64_t kTotal = 5LL << 30;  // 5 GiB
  gauge.SetMaxValue(kTotal);
  const struct {
    std::int64_t position;
    int expected;
  } cases[] = {{0, 0}, {kTotal / 4, top / 4}, {kTotal / 2, top / 2}, {kTotal - 1, top - 1}, {kTotal, top}};
  for (const auto& c : cases) {
    gauge.SetProgress(c.position);
    EXPECT_EQ(static_cast<int>(SendMessageA(window, PBM_GETPOS, 0, 0)), c.expected) << c.position;
  }
}

}  // namespace
}  // namespace corvane
