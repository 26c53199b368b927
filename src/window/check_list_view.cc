#include "window/check_list_view.h"

#include <QStyledItemDelegate>

namespace vorerudiv {
namespace {

// Every row has the designed height whatever the font and the check box of the style ask for.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_);
  }

 private:
  int rowHeight_;
};

}  // namespace

CheckListView::CheckListView(int rowHeight, QWidget* parent) : QListView(parent) {
  setItemDelegate(new FixedRowDelegate(rowHeight, this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace vorerudiv
