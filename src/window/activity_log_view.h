#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <vector>

#include "document/activity_log.h"

class QTextLayout;

namespace vorerudiv {

/// The activity log view: read-only, long lines wrapped at the view's width. It paints straight
/// from the log, laying out only the lines in sight, so a log of millions of lines scrolls as
/// fast as a short one. Appending costs the view one counter step; `catchUp` shows the new lines.
class ActivityLogView : public QAbstractScrollArea, public LogSink {
 public:
  /// One log line as it stands in the view.
  struct PlacedLine {
    size_t index;  ///< the line's index in the log
    int top;       ///< its first row's top, in viewport pixels
    int rows;      ///< the rows it wraps into
  };

  explicit ActivityLogView(const ActivityLog& log, QWidget* parent = nullptr);

  void lineAppended(std::string_view line) override;
  /// Takes in the lines appended since the last call; when there were any, scrolls so that the
  /// newest line is in view, wherever the user had scrolled to.
  void catchUp();
  /// The lines that the viewport shows now, top to bottom.
  std::vector<PlacedLine> placedLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  /// Lays out the log line as shown, wrapped at the viewport's width, its first row at 0.
  void layOut(QTextLayout& layout, size_t index) const;
  int rowsOf(size_t index) const;
  int rowHeight() const;
  int textWidth() const;
  /// The scroll range for the lines taken in, in log lines: at its end the trailing lines that fit
  /// are shown whole, the last one included.
  void updateScrollRange();
  bool atEnd() const;
  /// The scroll range after the width or the font changed; a view at the end stays there.
  void rewrap();

  const ActivityLog& log_;
  size_t shown_ = 0;    // lines taken in by the last catchUp
  size_t pending_ = 0;  // lines appended since
};

}  // namespace vorerudiv
