#include "window/t_form1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <functional>

#include "platform/local_file_system.h"
#include "window/activity_log_view.h"
#include "window/check_list_view.h"
#include "window/window_start.h"
#include "window_fixture.h"

namespace vorerudiv::testing {
namespace {

// A library whose one part, 3001.dat, has a full box variant and a fitting file of Top points
// only, so AutoCheck finds it covered in its first pass and boxes it with "B\".
constexpr std::string_view kBoxedModel = "0 one brick\r\n1 4 10.0 -24 30 1 0 0 0 1 0 0 0 1 3001.dat\r\n";

class Window : public WindowTest {
 protected:
  void writeLibrary() {
    dir.write("ldraw/parts/b/3001.dat", "0 box\r\n");
    dir.write("ldraw/parts/b/3001.nfo", "Top 0 0 0\r\n");
  }
  void autoCheck() {
    writeLibrary();
    form->txtBaseDir->setText(QString::fromStdString(dir.file("ldraw")));
    click(form->cmdFittings);
  }
};

TEST_F(Window, StartsWithItsCaptionsAndEmptyControls) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("LDraw Quillet Version 2017d"));
  struct Row {
    const char* name;
    QString shown;
    QString expected;
  };
  const Row rows[] = {
      {"cmdOpen", form->cmdOpen->text(), "Open"},
      {"cmdReplace", form->cmdReplace->text(), "Replace"},
      {"cmdFittings", form->cmdFittings->text(), "AutoCheck"},
      {"cmdSave", form->cmdSave->text(), "Save"},
      {"cmdExit", form->cmdExit->text(), "Exit"},
      {"btnBath", form->btnBath->text(), "Do It"},
      {"lblBaseDir", form->lblBaseDir->text(), "LDraw directory:"},
      {"lblSource", form->lblSource->text(), "Source file:"},
      {"lblBatch", form->lblBatch->text(), "Directory for batch processsing:"},
      {"lblFilename", form->lblFilename->text(), ""},
      {"txtBaseDir", form->txtBaseDir->text(), ""},
      {"txtBatch", form->txtBatch->text(), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.shown, row.expected);
  }
  form->show();
  EXPECT_FALSE(form->cmdSave->isEnabled());
  EXPECT_FALSE(form->cmdReplace->isVisible());
  EXPECT_EQ(form->chklstInfile->model()->rowCount(), 0);
  EXPECT_EQ(form->lblFilename->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(form->memActivityLog->viewport()->palette().color(QPalette::Base), QColor(192, 192, 192));
}

// The designed places at 96 dpi, and after the window grew by 200 x 100 pixels: the buttons
// follow the right edge, Exit the bottom, the panel and the log widen, the list only grows down.
// Caption labels start at their places and may run wider, to the end of their text.
TEST_F(Window, LayoutBeforeAndAfterResize) {
  ASSERT_EQ(form->logicalDpiX(), 96);
  form->show();
  EXPECT_EQ(form->size(), QSize(487, 537));
  EXPECT_EQ(form->pos(), QPoint(623, 181));
  struct Row {
    const char* name;
    QWidget* widget;
    QRect designed;
    QRect resized;
    bool caption = false;
  };
  const auto placed = [](const Row& row, const QRect& expected) {
    const QRect actual = row.widget->geometry();
    if (!row.caption) return actual == expected;
    const int textWidth = row.widget->fontMetrics().horizontalAdvance(static_cast<QLabel*>(row.widget)->text());
    return actual.topLeft() == expected.topLeft() && actual.height() == expected.height() &&
           actual.width() >= std::max(expected.width(), textWidth);
  };
  const Row rows[] = {
      {"chklstInfile", form->chklstInfile, {0, 0, 385, 372}, {0, 0, 385, 472}},
      {"cmdOpen", form->cmdOpen, {399, 8, 75, 25}, {599, 8, 75, 25}},
      {"cmdFittings", form->cmdFittings, {399, 40, 75, 25}, {599, 40, 75, 25}},
      {"cmdReplace", form->cmdReplace, {399, 72, 75, 25}, {599, 72, 75, 25}},
      {"cmdSave", form->cmdSave, {399, 104, 75, 25}, {599, 104, 75, 25}},
      {"cmdExit", form->cmdExit, {399, 320, 75, 25}, {599, 420, 75, 25}},
      {"Panel", form->Panel, {0, 372, 487, 88}, {0, 472, 687, 88}},
      {"memActivityLog", form->memActivityLog, {0, 460, 487, 77}, {0, 560, 687, 77}},
      {"lblBaseDir", form->lblBaseDir, {8, 8, 77, 13}, {8, 8, 77, 13}, true},
      {"txtBaseDir", form->txtBaseDir, {96, 4, 377, 19}, {96, 4, 377, 19}},
      {"lblSource", form->lblSource, {8, 32, 53, 13}, {8, 32, 53, 13}, true},
      {"lblFilename", form->lblFilename, {96, 27, 377, 19}, {96, 27, 377, 19}},
      {"lblBatch", form->lblBatch, {8, 56, 149, 13}, {8, 56, 149, 13}, true},
      {"txtBatch", form->txtBatch, {168, 56, 217, 19}, {168, 56, 217, 19}},
      {"btnBath", form->btnBath, {398, 53, 75, 25}, {398, 53, 75, 25}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(placed(row, row.designed)) << ::testing::PrintToString(row.widget->geometry());
  }
  form->resize(687, 637);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(placed(row, row.resized)) << ::testing::PrintToString(row.widget->geometry());
  }
  EXPECT_LT(form->lblBaseDir->geometry().right(), form->txtBaseDir->geometry().left());
  EXPECT_LT(form->lblBatch->geometry().right(), form->txtBatch->geometry().left());
}

// Tab visits the list, Open, AutoCheck, Save only when enabled, Exit, the two fields, Do It and
// the log; never the hidden Replace.
TEST_F(Window, TabOrderSkipsReplaceAndADisabledSave) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto tabbing = [this] {
    form->chklstInfile->setFocus();
    std::vector<QString> visited;
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    return visited;
  };
  EXPECT_EQ(tabbing(), (std::vector<QString>{"cmdOpen", "cmdFittings", "cmdExit", "txtBaseDir", "txtBatch", "btnBath",
                                             "memActivityLog", "chklstInfile", "cmdOpen"}));
  form->cmdSave->setEnabled(true);
  EXPECT_EQ(tabbing(), (std::vector<QString>{"cmdOpen", "cmdFittings", "cmdSave", "cmdExit", "txtBaseDir", "txtBatch",
                                             "btnBath", "memActivityLog", "chklstInfile"}));
}

// AutoCheck boxes the covered brick through the hidden Replace button, which stays hidden; the
// view shows the rewritten line and the comment lines, and Save becomes enabled.
TEST_F(Window, AutoCheckRunsTheHiddenReplace) {
  form->show();
  openModel("models/brick.ldr", kBoxedModel);
  autoCheck();
  const std::string box = dir.file("ldraw") + "\\Parts\\B\\3001.dat";
  EXPECT_TRUE(errorBox->shown.empty());
  EXPECT_EQ(documentLines(), (std::vector<std::string>{"0 one brick", "1 4 10 -24 30 1 0 0 0 1 0 0 0 1 B\\3001.dat",
                                                       "0 // Boxed 1 parts (B\\).",
                                                       "0 // Boxed Total 1 parts by VORerudiv v2010a.", "0"}));
  const auto log = logLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Found " + box), log.end());
  EXPECT_EQ(log.back(), "Finished task.");
  const QAbstractItemModel* model = form->chklstInfile->model();
  ASSERT_EQ(model->rowCount(), 5);
  EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("1 4 10 -24 30 1 0 0 0 1 0 0 0 1 B\\3001.dat"));
  EXPECT_EQ(model->index(4, 0).data().toString(), QStringLiteral("0"));
  EXPECT_FALSE(form->cmdReplace->isVisible());
  EXPECT_TRUE(form->cmdSave->isEnabled());
}

// A model given at start is opened without the dialog, and afterwards the dialog shows it as a
// path confirmed there; a model that cannot be read gets the Open error box.
TEST_F(Window, ModelGivenAtStartIsOpenedAsIfConfirmed) {
  form->show();
  dir.write("models/brick.ldr", kBoxedModel);
  form->openModel(dir.file("models/brick.ldr"));
  EXPECT_TRUE(errorBox->shown.empty());
  EXPECT_TRUE(dialog->showed.empty());
  EXPECT_EQ(documentLines().size(), 2u);
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Loading...", "Loaded brick.ldr"}));
  EXPECT_EQ(form->lblFilename->text(), QString::fromStdString(dir.file("models/brick.ldr")));

  dialog->answers.emplace_back(std::nullopt);
  click(form->cmdOpen);
  EXPECT_EQ(dialog->showed, (std::vector<std::string>{dir.file("models/brick.ldr")}));

  form->openModel(dir.file("models/missing.ldr"));
  ASSERT_EQ(errorBox->shown.size(), 1u);
  EXPECT_EQ(errorBox->shown[0].text,
            "Cannot open file \"" + dir.file("models/missing.ldr") + "\". No such file or directory.");
}

// As the program starts it: LDRAWDIR in the LDraw directory field, where the user may still edit
// it, and the model of the command line opened once events run; without either, nothing.
TEST_F(Window, StartsWithTheEnvironmentsLibraryAndTheGivenModel) {
  dir.write("models/brick.ldr", kBoxedModel);
  writeLibrary();
  startWindow(*form, dir.file("ld"), dir.file("models/brick.ldr"));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->txtBaseDir->text(), QString::fromStdString(dir.file("ld")));
  EXPECT_TRUE(documentLines().empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(documentLines().size(), 2u);
  EXPECT_TRUE(dialog->showed.empty());
  form->txtBaseDir->end(false);
  type(form->txtBaseDir, "raw");
  click(form->cmdFittings);
  EXPECT_TRUE(form->cmdSave->isEnabled());
  EXPECT_TRUE(errorBox->shown.empty());

  TForm1 plain(fileSystem, dir.file("bin/vorerudiv"), std::make_unique<AnsweringOpenDialog>(),
               std::make_unique<RecordingErrorBox>());
  startWindow(plain, "", std::nullopt);
  QCoreApplication::processEvents();
  EXPECT_EQ(plain.txtBaseDir->text(), QString());
  EXPECT_EQ(plain.session().log.count(), 0u);
}

// The row the user selected stays selected while AutoCheck rewrites and appends lines.
TEST_F(Window, SelectionSurvivesReplacedLines) {
  form->show();
  openModel("models/brick.ldr", kBoxedModel);
  form->chklstInfile->setCurrentIndex(form->chklstInfile->model()->index(1, 0));
  autoCheck();
  EXPECT_EQ(form->chklstInfile->currentIndex().row(), 1);
  EXPECT_TRUE(form->chklstInfile->selectionModel()->isRowSelected(1, QModelIndex()));
}

// Save is enabled by a Replace that rewrote a line, disabled by Save and by Open, and while it
// is disabled a click on it does nothing.
TEST_F(Window, SaveFollowsTheSessionsSaveEnabled) {
  form->show();
  openModel("models/brick.ldr", kBoxedModel);
  click(form->cmdSave);
  EXPECT_EQ(logLines().back(), "Loaded brick.ldr");
  EXPECT_FALSE(dir.exists("models/brick.ldr.modified.ldr"));

  autoCheck();
  ASSERT_TRUE(form->cmdSave->isEnabled());
  click(form->cmdSave);
  EXPECT_FALSE(form->cmdSave->isEnabled());
  EXPECT_EQ(logLines().back(), "Saved " + dir.file("models/brick.ldr") + ".modified.ldr");
  EXPECT_TRUE(dir.exists("models/brick.ldr.modified.ldr"));

  autoCheck();  // the boxed brick is no candidate any more: nothing is rewritten
  EXPECT_FALSE(form->cmdSave->isEnabled());
  form->session().saveEnabled = true;
  openModel("models/brick.ldr", kBoxedModel);
  EXPECT_FALSE(form->cmdSave->isEnabled());
  EXPECT_EQ(form->lblFilename->text(), QString::fromStdString(dir.file("models/brick.ldr")));
}

// However far the user scrolled up, after a command that logged the newest line is in view.
TEST_F(Window, LogIsScrolledToItsEndAfterACommand) {
  form->show();
  for (int i = 0; i < 300; ++i) form->session().log.append("earlier line " + std::to_string(i));
  openModel("models/brick.ldr", kBoxedModel);
  form->memActivityLog->verticalScrollBar()->setValue(0);
  autoCheck();
  const auto placed = form->memActivityLog->placedLines();
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(placed.back().index, form->session().log.count() - 1);
  EXPECT_LE(placed.back().top + placed.back().rows * form->memActivityLog->fontMetrics().lineSpacing(),
            form->memActivityLog->viewport()->height());
}

// The busy cursor is set back after every command, also when it ended with an error, and it is
// no longer shown when the error box comes up.
TEST_F(Window, BusyCursorIsSetBackAfterEveryCommand) {
  writeLibrary();
  dir.write("models/brick.ldr", kBoxedModel);
  dir.write("models/bad colour.ldr", "1 abc 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  dir.write("batch/brick.ldr", kBoxedModel);
  form->txtBaseDir->setText(QString::fromStdString(dir.file("ldraw")));
  form->txtBatch->setText(QString::fromStdString(dir.file("batch")));
  form->show();
  struct Row {
    const char* name;
    std::optional<std::string> dialogAnswer;  // for Open
    QPushButton* button;
    std::string error;  // the error box's text, empty for none
  };
  const Row rows[] = {
      {"open", dir.file("models/brick.ldr"), form->cmdOpen, ""},
      {"autocheck", std::nullopt, form->cmdFittings, ""},
      {"open a missing file", dir.file("models/none.ldr"), form->cmdOpen,
       "Cannot open file \"" + dir.file("models/none.ldr") + "\". No such file or directory."},
      {"open a bad colour", dir.file("models/bad colour.ldr"), form->cmdOpen, ""},
      {"autocheck a bad colour", std::nullopt, form->cmdFittings, "'abc' is not a valid integer value."},
      {"batch", std::nullopt, form->btnBath, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.dialogAnswer) dialog->answers.push_back(row.dialogAnswer);
    errorBox->shown.clear();
    click(row.button);
    EXPECT_FALSE(busyCursorShown());
    if (row.error.empty()) {
      EXPECT_TRUE(errorBox->shown.empty());
    } else {
      ASSERT_EQ(errorBox->shown.size(), 1u);
      EXPECT_EQ(errorBox->shown[0].text, row.error);
      EXPECT_EQ(errorBox->shown[0].caption, "vorerudiv");
      EXPECT_FALSE(errorBox->shown[0].busy);
    }
  }
  EXPECT_TRUE(dir.exists("batch/brick.ldr.modified.ldr"));

  // A batch run that ends with an error sets the cursor back too, nested AutoCheck and all.
  dir.write("bad batch/bad colour.ldr", "1 abc 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  form->txtBatch->setText(QString::fromStdString(dir.file("bad batch")));
  errorBox->shown.clear();
  click(form->btnBath);
  ASSERT_EQ(errorBox->shown.size(), 1u);
  EXPECT_EQ(errorBox->shown[0].text, "'abc' is not a valid integer value.");
  EXPECT_FALSE(errorBox->shown[0].busy);
  EXPECT_FALSE(busyCursorShown());
}

// The error box lets the window repaint, so behind it the views already show what the failed
// command did: here the batch run's one-line model and its last log line.
TEST_F(Window, ViewsShowTheFailedCommandBehindTheErrorBox) {
  writeLibrary();
  form->show();
  openModel("models/brick.ldr", kBoxedModel);
  dir.write("batch/bad colour.ldr", "1 abc 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  form->txtBaseDir->setText(QString::fromStdString(dir.file("ldraw")));
  form->txtBatch->setText(QString::fromStdString(dir.file("batch")));
  click(form->btnBath);
  ASSERT_EQ(errorBox->shown.size(), 1u);
  EXPECT_EQ(errorBox->shown[0].rows, 1);
  EXPECT_EQ(errorBox->shown[0].lastLogRow, form->session().log.count() - 1);
  EXPECT_EQ(logLines().back(), "Finished task.");
}

// The file system as the window's commands use it, noting whether the busy cursor was shown
// while a model was read.
class CursorWatchingFileSystem : public LocalFileSystem {
 public:
  std::string readFile(std::string_view path) override {
    busyWhileReading.push_back(busyCursorShown());
    return LocalFileSystem::readFile(path);
  }
  std::vector<bool> busyWhileReading;
};

TEST(WindowCursor, OpenShowsTheBusyCursorWhileLoading) {
  TempDir dir;
  dir.write("car.ldr", "0 car\r\n");
  CursorWatchingFileSystem fileSystem;
  auto dialog = std::make_unique<AnsweringOpenDialog>();
  dialog->answers.emplace_back(dir.file("car.ldr"));
  TForm1 form(fileSystem, dir.file("vorerudiv"), std::move(dialog), std::make_unique<RecordingErrorBox>());
  QTest::mouseClick(form.cmdOpen, Qt::LeftButton);
  EXPECT_EQ(fileSystem.busyWhileReading, std::vector<bool>{true});
  EXPECT_FALSE(busyCursorShown());
}

// Exit, the frame's close button and a plain close() all run the close step, which writes the
// log file beside the executable and lets the window close.
TEST_F(Window, EveryCloseRequestWritesTheLogFile) {
  struct Row {
    const char* name;
    std::function<void(TForm1&)> request;
  };
  const Row rows[] = {
      {"Exit", [](TForm1& f) { click(f.cmdExit); }},
      {"frame close button", [](TForm1& f) { f.windowHandle()->close(); }},
      {"close()", [](TForm1& f) { f.close(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    form->show();
    form->session().log.append(std::string("closing by ") + row.name);
    row.request(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(errorBox->shown.empty());
    std::string expected;
    for (const std::string& line : logLines()) expected += line + "\r\n";
    EXPECT_EQ(dir.read("bin/vorerudiv_stdout.txt"), expected);
  }
}

// When no place takes the log file, the error box tells so once and the window closes all the
// same: refusing would leave only kill to end the program.
TEST(WindowClose, ClosesAfterOneErrorBoxWhenNoPlaceTakesTheLogFile) {
  TempDir dir;
  LocalFileSystem fileSystem;
  auto box = std::make_unique<RecordingErrorBox>();
  RecordingErrorBox& errorBox = *box;
  TForm1 form(fileSystem, dir.file("missing/vorerudiv"), std::make_unique<AnsweringOpenDialog>(), std::move(box));
  form.show();
  form.session().log.append("kept");
  QTest::mouseClick(form.cmdExit, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(errorBox.shown.size(), 1u);
  EXPECT_EQ(errorBox.shown[0].text,
            "Cannot create file \"" + dir.file("missing/vorerudiv_stdout.txt") + "\". No such file or directory.");
  EXPECT_EQ(errorBox.shown[0].caption, "vorerudiv");
}

TEST(WindowClose, TheLogFileGoesToTheStateDirectoryWhenTheExecutablesTakesNone) {
  TempDir dir;
  LocalFileSystem fileSystem;
  auto box = std::make_unique<RecordingErrorBox>();
  RecordingErrorBox& errorBox = *box;
  TForm1 form(fileSystem, dir.file("missing/vorerudiv"), std::make_unique<AnsweringOpenDialog>(), std::move(box));
  form.session().stateDirectory = dir.file("state");
  form.show();
  form.session().log.append("kept");
  form.windowHandle()->close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(errorBox.shown.empty());
  EXPECT_EQ(dir.read("state/vorerudiv/vorerudiv_stdout.txt"), "kept\r\n");
}

}  // namespace
}  // namespace vorerudiv::testing
