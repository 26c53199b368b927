#include "window/document_model.h"

#include <algorithm>
#include <climits>

#include "document/document.h"
#include "window/display_text.h"

namespace vorerudiv {
namespace {

int rowsOf(const Document& document) { return static_cast<int>(std::min<size_t>(document.count(), INT_MAX)); }

}  // namespace

DocumentModel::DocumentModel(Document& document, QObject* parent)
    : QAbstractListModel(parent), document_(document), rows_(rowsOf(document)) {}

int DocumentModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

bool DocumentModel::isShown(const QModelIndex& index) const {
  // A modal box shown in the middle of a command may repaint the view before it has been told
  // of the command's changes; the document may then be shorter than the rows.
  return index.isValid() && index.row() < rows_ && static_cast<size_t>(index.row()) < document_.count();
}

QVariant DocumentModel::data(const QModelIndex& index, int role) const {
  if (!isShown(index)) return {};
  const auto row = static_cast<size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return displayText(document_.line(row));
    case Qt::CheckStateRole:
      return document_.checked(row) ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

bool DocumentModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !isShown(index)) return false;
  document_.setChecked(static_cast<size_t>(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags DocumentModel::flags(const QModelIndex& index) const {
  if (!isShown(index)) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

void DocumentModel::reload() {
  beginResetModel();
  rows_ = rowsOf(document_);
  endResetModel();
}

void DocumentModel::refresh() {
  const int rows = rowsOf(document_);
  if (rows < rows_) {
    beginRemoveRows(QModelIndex(), rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  const int kept = rows_;
  if (rows > rows_) {
    beginInsertRows(QModelIndex(), rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
  // Replaced lines and check marks may have changed anywhere: one signal repaints them all.
  if (kept > 0) emit dataChanged(index(0), index(kept - 1));
}

}  // namespace vorerudiv
