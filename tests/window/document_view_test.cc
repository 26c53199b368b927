/*
 * Drives the document list of a real form with mouse and keyboard events. The tests read the
 * outcome from two sides, the rows of the view's model and the session's document, so they show
 * that user input reaches the document and that document changes reach the view. The fixture shows
 * the form and opens a three-line model before each test.
 */
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest/QTest>

#include "window/check_list_view.h"
#include "window_fixture.h"

namespace vorerudiv::testing {
namespace {

constexpr std::string_view kModel =
    "0 car\r\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\r\n";

class DocumentView : public WindowTest {
 protected:
  DocumentView() {
    form->show();
    openModel("models/car.ldr", kModel);
  }

  QModelIndex row(int r) const { return form->chklstInfile->model()->index(r, 0); }

  // The centre of the row's check box as the view's style draws it.
  QPoint checkBoxCentre(int r) const {
    QStyleOptionViewItem option;
    option.initFrom(form->chklstInfile->viewport());
    // visualRect gives viewport coordinates, the same ones the mouse clicks on the viewport use.
    option.rect = form->chklstInfile->visualRect(row(r));
    // The style lays out a check box only when the option says that the item has one, so the
    // features must match what the rows show.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = row(r).data().toString();
    option.widget = form->chklstInfile;
    return form->chklstInfile->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, form->chklstInfile)
        .center();
  }

  // Reads the session's own data, so a mark that changed only on screen would not satisfy a test.
  const Document& document() const { return form->session().document; }
};

TEST_F(DocumentView, ShowsOneRowPerLineWithItsCheckMark) {
  ASSERT_EQ(form->chklstInfile->model()->rowCount(), 3);
  EXPECT_EQ(row(1).data().toString(), QStringLiteral("1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"));
  EXPECT_EQ(row(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  EXPECT_EQ(row(0).flags() & Qt::ItemIsEditable, Qt::NoItemFlags);
}

TEST_F(DocumentView, ClickOnTheBoxTogglesTheLinesCheckMark) {
  QTest::mouseClick(form->chklstInfile->viewport(), Qt::LeftButton, {}, checkBoxCentre(1));
  EXPECT_TRUE(document().checked(1));
  EXPECT_FALSE(document().checked(2));
  // The second click at the same point must clear the mark again, which tells a toggle from a
  // plain set.
  QTest::mouseClick(form->chklstInfile->viewport(), Qt::LeftButton, {}, checkBoxCentre(1));
  EXPECT_FALSE(document().checked(1));
}

TEST_F(DocumentView, ClickOnTheTextOnlySelects) {
  const QRect rect = form->chklstInfile->visualRect(row(2));
  // A point 20 pixels in from the row's right edge keeps the click away from the check box.
  QTest::mouseClick(form->chklstInfile->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 20, rect.center().y()));
  EXPECT_FALSE(document().checked(2));
  EXPECT_EQ(form->chklstInfile->currentIndex().row(), 2);
}

TEST_F(DocumentView, SpaceTogglesTheSelectedLine) {
  form->chklstInfile->setFocus();
  // The space key acts on the current row, so the row has to be chosen before the key is sent.
  form->chklstInfile->setCurrentIndex(row(2));
  QTest::keyClick(form->chklstInfile, Qt::Key_Space);
  EXPECT_TRUE(document().checked(2));
  EXPECT_FALSE(document().checked(1));
  QTest::keyClick(form->chklstInfile, Qt::Key_Space);
  EXPECT_FALSE(document().checked(2));
}

// Opening the file again shows the reloaded lines: marks cleared, no row selected.
TEST_F(DocumentView, ReopenShowsTheReloadedDocumentWithoutSelection) {
  form->chklstInfile->setCurrentIndex(row(1));
  // Sets the mark and the selection that the reload has to drop; without them the checks below
  // would hold trivially.
  form->session().document.setChecked(1, true);
  // The answer must be queued before the click, because the dialog is asked while the click is
  // handled.
  dialog->answers.emplace_back(dir.file("models/car.ldr"));
  click(form->cmdOpen);
  EXPECT_EQ(row(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  EXPECT_FALSE(form->chklstInfile->selectionModel()->hasSelection());
}

}  // namespace
}  // namespace vorerudiv::testing
