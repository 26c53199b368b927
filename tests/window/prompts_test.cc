/*
 * Checks the Open dialog and the error box without running either: prepare() sets up a Qt dialog
 * that the test owns, and the test reads its properties back. Nothing waits for a user, so the
 * tests cannot block.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>

#include "support/temp_dir.h"
#include "window/error_message_box.h"
#include "window/open_dialog.h"

namespace vorerudiv {
namespace {

using testing::TempDir;

const QString kLDrawFilter = QStringLiteral("LDraw Files (*.dat *.ldr *.mpd)");
const QString kAllFilter = QStringLiteral("All Files (*)");

TEST(OpenDialog, IsTheOpemModelDialogShowingTheSourcePath) {
  TempDir dir;
  dir.write("models/car.ldr", "0\r\n");
  OpenDialog openDialog;
  QFileDialog dialog;
  // Qt's own dialog keeps filters and selection in its widgets, where the test can read them
  // without a desktop's native dialog.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  openDialog.prepare(dialog, dir.file("models/car.ldr"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opem Model"));
  EXPECT_EQ(dialog.nameFilters(), QStringList({kLDrawFilter, kAllFilter}));
  EXPECT_EQ(dialog.selectedNameFilter(), kLDrawFilter);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  // AnyFile also accepts a name that does not exist, which the next test relies on.
  EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
  EXPECT_TRUE(dialog.isSizeGripEnabled());
  EXPECT_EQ(dialog.selectedFiles(), QStringList(QString::fromStdString(dir.file("models/car.ldr"))));
}

// The filter confirmed last is preselected at the next use; the first use had the LDraw files.
TEST(OpenDialog, RemembersTheConfirmedFilter) {
  TempDir dir;
  OpenDialog openDialog;
  QFileDialog first;
  first.setOption(QFileDialog::DontUseNativeDialog);
  openDialog.prepare(first, "");
  // The filter is chosen after prepare(), which installs the list and preselects the LDraw entry.
  first.selectNameFilter(kAllFilter);
  first.selectFile(QString::fromStdString(dir.file("typed name that does not exist.txt")));
  // confirm() returns the chosen path and also stores the filter in openDialog, the only object
  // shared by the two dialogs.
  EXPECT_EQ(openDialog.confirm(first), dir.file("typed name that does not exist.txt"));

  QFileDialog second;
  second.setOption(QFileDialog::DontUseNativeDialog);
  openDialog.prepare(second, "");
  EXPECT_EQ(second.selectedNameFilter(), kAllFilter);
}

TEST(ErrorMessageBox, IsModalWithTheStopIconAndOk) {
  QMessageBox box;
  ErrorMessageBox::prepare(box, "'abc' is not a valid integer value.", "Vorerudiv");
  EXPECT_EQ(box.icon(), QMessageBox::Critical);
  EXPECT_EQ(box.text(), QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Vorerudiv"));
  EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
  // Plain text keeps Qt from reading a message that contains markup characters, such as a file
  // name, as rich text.
  EXPECT_EQ(box.textFormat(), Qt::PlainText);
  EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
}

}  // namespace
}  // namespace vorerudiv
