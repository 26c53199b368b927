#include "window/activity_log_view.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <string>

namespace vorerudiv {
namespace {

class ActivityLogViewTest : public ::testing::Test {
 protected:
  ActivityLogViewTest() {
    log.setSink(&view);
    view.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    view.resize(300, 77);
    view.show();
  }
  ~ActivityLogViewTest() override { log.setSink(nullptr); }

  void appendLines(size_t count, const std::string& text) {
    for (size_t i = 0; i < count; ++i) log.append(text + std::to_string(log.count()));
  }
  int rowHeight() const { return view.fontMetrics().lineSpacing(); }
  int viewportHeight() const { return view.viewport()->height(); }

  ActivityLog log;
  ActivityLogView view{log};
};

TEST_F(ActivityLogViewTest, ShortLogStartsAtTheTop) {
  appendLines(2, "Check Line ");
  view.catchUp();
  const auto placed = view.placedLines();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].index, 0u);
  EXPECT_EQ(placed[0].top, 0);
  EXPECT_EQ(placed[1].top, rowHeight());
}

// However far up the user had scrolled, the newest line is in full view after the catch-up, the
// view filled with whole lines from its top.
TEST_F(ActivityLogViewTest, CatchUpScrollsTheNewestLineIntoView) {
  appendLines(1000, "Check Line ");
  view.catchUp();
  view.verticalScrollBar()->setValue(0);
  ASSERT_EQ(view.placedLines().front().index, 0u);

  appendLines(3, "Searching for ");
  view.catchUp();
  const auto placed = view.placedLines();
  EXPECT_EQ(placed.back().index, 1002u);
  EXPECT_EQ(placed.size(), static_cast<size_t>(viewportHeight() / rowHeight()));
  EXPECT_EQ(placed.front().top, 0);
  EXPECT_LE(placed.back().top + placed.back().rows * rowHeight(), viewportHeight());
}

// Nothing appended, nothing moves: the place the user scrolled to stays.
TEST_F(ActivityLogViewTest, CatchUpWithoutNewLinesKeepsThePlace) {
  appendLines(100, "Check Line ");
  view.catchUp();
  view.verticalScrollBar()->setValue(10);
  view.catchUp();
  EXPECT_EQ(view.placedLines().front().index, 10u);
}

TEST_F(ActivityLogViewTest, LongLinesWrapAtTheViewsWidth) {
  const std::string path = "Searching for " + std::string(120, 'x');
  log.append(path);
  view.catchUp();
  const int narrowRows = view.placedLines().front().rows;
  EXPECT_GE(narrowRows, 3);

  view.resize(900, 77);
  EXPECT_LT(view.placedLines().front().rows, narrowRows);
}

// A wrapped last line taller than the view still ends at the view's bottom.
TEST_F(ActivityLogViewTest, WrappedLastLineEndsAtTheBottom) {
  appendLines(20, "Check Line ");
  log.append(std::string(2000, 'y'));
  view.catchUp();
  const auto placed = view.placedLines();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.back().index, 20u);
  EXPECT_EQ(placed.back().top + placed.back().rows * rowHeight(), viewportHeight());
}

}  // namespace
}  // namespace vorerudiv
