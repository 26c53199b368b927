#pragma once

#include <QAbstractListModel>

namespace vorerudiv {

class Document;

/// The document as rows of a list: one row per line, its text shown and its check mark a
/// two-state check box that the user may toggle. The model holds no copy of the lines; the view
/// learns of a command's changes only when `reload` or `refresh` tells it, once per command.
class DocumentModel : public QAbstractListModel {
 public:
  explicit DocumentModel(Document& document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  /// Shows a document that was loaded anew: every row is new, nothing stays selected.
  void reload();
  /// Shows a document whose lines were replaced, appended or removed in place: rows that remain
  /// keep their selection.
  void refresh();

 private:
  /// Rows the view may ask for: those it knows of that the document still has.
  bool isShown(const QModelIndex& index) const;

  Document& document_;
  int rows_ = 0;  // the row count the view was last told
};

}  // namespace vorerudiv
