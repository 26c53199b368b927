/*
 * Paints a log through a scroll bar whose value is the index of the top log line, not a pixel
 * offset. Appending only counts; catchUp then takes in the new line count, recomputes the range
 * and scrolls to its end. Painting starts at the scroll bar's value and wraps lines until the
 * viewport is full, so wrapping is computed afresh each time and nothing about it is stored. A
 * change of width or font therefore only needs a new range.
 */
#include "window/activity_log_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "window/display_text.h"

namespace vorerudiv {
namespace {

constexpr int kMargin = 2;  // between the frame and the text, left and right

}  // namespace

// Keeps a reference to the log, which must outlive the view's use of it. Lines already in the log
// count as taken in.
ActivityLogView::ActivityLogView(const ActivityLog& log, QWidget* parent) : QAbstractScrollArea(parent), log_(log) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  verticalScrollBar()->setSingleStep(1);
  shown_ = log.count();
}

void ActivityLogView::lineAppended(std::string_view /*line*/) { ++pending_; }

void ActivityLogView::catchUp() {
  if (pending_ == 0) return;
  pending_ = 0;
  // The order matters: the range is computed from shown_, and setValue clamps to the range, so the
  // new maximum must be in place first.
  shown_ = log_.count();
  updateScrollRange();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  // When the value does not change, as while all lines still fit and the maximum stays 0, no
  // scrolling happens to trigger a repaint.
  viewport()->update();
}

// At least 1, because updateScrollRange divides by it.
int ActivityLogView::rowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

int ActivityLogView::textWidth() const { return std::max(1, viewport()->width() - 2 * kMargin); }

void ActivityLogView::layOut(QTextLayout& layout, size_t index) const {
  layout.setText(displayText(log_.line(index)));
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (int row = 0;; ++row) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(textWidth());
    // Rows are spaced by rowHeight rather than by each row's own height, so the painted text
    // matches the heights that placedLines and updateScrollRange reckon with.
    line.setPosition(QPointF(0, row * rowHeight()));
  }
  layout.endLayout();
}

int ActivityLogView::rowsOf(size_t index) const {
  QTextLayout layout;
  layOut(layout, index);
  return std::max(1, layout.lineCount());
}

void ActivityLogView::updateScrollRange() {
  // The range counts log lines; its end is the first of the trailing lines that fit the view.
  const int height = viewport()->height();
  int used = 0;
  size_t fitting = 0;
  // Walks back from the newest line. With a height of 60, rows of 15 and trailing lines of 2, 1
  // and 2 rows, newest first, the sums are 30, 45 and 75: two lines fit, and of 10 lines the
  // maximum is 8. The newest line counts even when it is too tall, so the maximum never passes the
  // last index.
  for (size_t i = shown_; i > 0; --i) {
    const int lineHeight = rowsOf(i - 1) * rowHeight();
    if (fitting > 0 && used + lineHeight > height) break;
    used += lineHeight;
    ++fitting;
  }
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(shown_ - fitting));
  bar->setPageStep(std::max(1, height / rowHeight()));
}

bool ActivityLogView::atEnd() const { return verticalScrollBar()->value() == verticalScrollBar()->maximum(); }

std::vector<ActivityLogView::PlacedLine> ActivityLogView::placedLines() const {
  std::vector<PlacedLine> placed;
  const int height = viewport()->height();
  int top = 0;
  for (auto i = static_cast<size_t>(verticalScrollBar()->value()); i < shown_ && top < height; ++i) {
    const int rows = rowsOf(i);
    placed.push_back({i, top, rows});
    top += rows * rowHeight();
  }
  // The scroll range ends where the trailing lines fit; only a last line taller than the whole
  // view does not, and it is shown with its end at the bottom.
  if (!atEnd() || top <= height || placed.size() != 1) return placed;
  // A line of 10 rows of 15 pixels in a view 100 high gets top -50, which cuts off its beginning.
  placed.front().top = height - placed.front().rows * rowHeight();
  return placed;
}

void ActivityLogView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  for (const PlacedLine& line : placedLines()) {
    QTextLayout layout;
    layOut(layout, line.index);
    layout.draw(&painter, QPointF(kMargin, line.top));
  }
}

void ActivityLogView::rewrap() {
  // Must be read before the range changes, since a new maximum would make a view at the end look
  // scrolled up.
  const bool wasAtEnd = atEnd();
  updateScrollRange();
  if (wasAtEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ActivityLogView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  rewrap();
}

void ActivityLogView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Another font wraps the lines anew.
  if (event->type() == QEvent::FontChange) rewrap();
}

// The deltas count log lines of varying height, not pixels, so the whole viewport is repainted
// instead of being shifted.
void ActivityLogView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

void ActivityLogView::keyPressEvent(QKeyEvent* event) {
  static constexpr std::pair<int, QAbstractSlider::SliderAction> kScrollKeys[] = {
      {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},   {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
      {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
      {Qt::Key_Home, QAbstractSlider::SliderToMinimum},     {Qt::Key_End, QAbstractSlider::SliderToMaximum},
  };
  // Modifiers are not looked at: Shift+Down scrolls like Down.
  for (const auto& [key, action] : kScrollKeys) {
    if (event->key() == key) {
      verticalScrollBar()->triggerAction(action);
      return;
    }
  }
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace vorerudiv
