#pragma once

#include <QListView>

namespace vorerudiv {

/// The document view: a flat, single-selection list of rows of one fixed height, each with a
/// check box that a click on the box or the space bar toggles. Rows are painted on demand, so a
/// model of a million lines costs no more than the rows in sight.
class CheckListView : public QListView {
 public:
  /// Rows `rowHeight` pixels high.
  explicit CheckListView(int rowHeight, QWidget* parent = nullptr);
};

}  // namespace vorerudiv
