#include "window/window_layout.h"

#include <gtest/gtest.h>

namespace vorerudiv {
namespace {

// Every control at a higher resolution sits at its designed place times the scale.
TEST(WindowLayout, ScalesWithTheResolution) {
  const WindowLayout designed = windowLayout(designedClientSize(1.0), 1.0);
  const WindowLayout doubled = windowLayout(designedClientSize(2.0), 2.0);
  const auto twice = [](const QRect& r) { return QRect(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2); };
  EXPECT_EQ(designedClientSize(2.0), QSize(974, 1074));
  EXPECT_EQ(doubled.chklstInfile, twice(designed.chklstInfile));
  EXPECT_EQ(doubled.cmdOpen, twice(designed.cmdOpen));
  EXPECT_EQ(doubled.cmdExit, twice(designed.cmdExit));
  EXPECT_EQ(doubled.Panel, twice(designed.Panel));
  EXPECT_EQ(doubled.memActivityLog, twice(designed.memActivityLog));
  EXPECT_EQ(doubled.txtBatch, twice(designed.txtBatch));
  EXPECT_EQ(doubled.btnBath, twice(designed.btnBath));
}

// At 120 dpi the panel and the log still meet exactly and fill the client area to its bottom.
TEST(WindowLayout, RoundedPlacesStayFlush) {
  const double scale = 1.25;
  const QSize client = designedClientSize(scale);
  const WindowLayout layout = windowLayout(client, scale);
  EXPECT_EQ(layout.chklstInfile.bottom() + 1, layout.Panel.top());
  EXPECT_EQ(layout.Panel.bottom() + 1, layout.memActivityLog.top());
  EXPECT_EQ(layout.memActivityLog.bottom() + 1, client.height());
  EXPECT_EQ(layout.cmdOpen.right() + 1 + qRound(13 * scale), client.width());
}

// A window made shorter than the panel and the log leaves the document view no height at all.
TEST(WindowLayout, TooShortAWindowGivesTheListNoHeight) {
  const WindowLayout layout = windowLayout(QSize(300, 100), 1.0);
  EXPECT_EQ(layout.chklstInfile.height(), 0);
  EXPECT_EQ(layout.memActivityLog, QRect(0, 23, 300, 77));
}

}  // namespace
}  // namespace vorerudiv
