#include "window/t_form1.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <clocale>
#include <utility>

#include "batch/batch_run.h"
#include "boxing/auto_check.h"
#include "boxing/replace.h"
#include "commands/command_boundary.h"
#include "commands/file_commands.h"
#include "commands/host.h"
#include "window/activity_log_view.h"
#include "window/check_list_view.h"
#include "window/display_text.h"
#include "window/document_model.h"
#include "window/window_layout.h"

namespace vorerudiv {
namespace {

constexpr int kRowHeight = 13;  // of the document view, at 96 dpi
const QColor kSilver(192, 192, 192);

// "MS Sans Serif" 8 pt and "Terminal" 9 pt are not found on a Linux desktop; these stand in at
// the same sizes. DejaVu Sans runs wider than the bitmap font the captions were placed for, so
// it is taken semi-condensed: the labels then end before the fields they name.
QFont formFont() {
  QFont font(QStringLiteral("DejaVu Sans"), 8);
  font.setStretch(QFont::SemiCondensed);
  return font;
}
QFont logFont() { return QFont(QStringLiteral("DejaVu Sans Mono"), 9); }

void fillWith(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

std::string bytesOf(const QString& text) { return text.toUtf8().toStdString(); }

// A caption label grows to its text from its designed top left corner, so that a stand-in font
// never clips it.
void placeCaption(QLabel* label, const QRect& designed) {
  label->setGeometry(
      QRect(designed.topLeft(), QSize(std::max(designed.width(), label->sizeHint().width()), designed.height())));
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* result = new QPushButton(caption, parent);
  result->setObjectName(QString::fromLatin1(name));
  result->setAutoDefault(false);
  result->setFocusPolicy(Qt::StrongFocus);
  return result;
}

QLabel* label(const char* name, const QString& caption, QWidget* parent) {
  auto* result = new QLabel(caption, parent);
  result->setObjectName(QString::fromLatin1(name));
  result->setTextFormat(Qt::PlainText);
  return result;
}

QLineEdit* editField(const char* name, QWidget* parent) {
  auto* result = new QLineEdit(parent);
  result->setObjectName(QString::fromLatin1(name));
  return result;
}

}  // namespace

/// The window's side of the commands: its dialog, its message box, the program-wide cursor and
/// its close route.
class TForm1::FormHost final : public Host {
 public:
  explicit FormHost(TForm1& form) : form_(form) {}
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;
  ~FormHost() override { setCursor(Cursor::Normal); }

  /// The answer of the next Open in place of the dialog's.
  void answerNextOpen(std::string path) { nextAnswer_ = std::move(path); }

  std::optional<std::string> chooseModelFile(std::string_view sourcePath) override {
    if (nextAnswer_) return std::exchange(nextAnswer_, std::nullopt);
    return form_.openDialog->execute(&form_, sourcePath);
  }
  Cursor cursor() const override { return busy_ ? Cursor::Busy : Cursor::Normal; }
  // The window owns at most one level of the override stack, so setting back a remembered busy
  // cursor inside a busy command changes nothing and the outer command's restore still pops it.
  void setCursor(Cursor cursor) override {
    const bool busy = cursor == Cursor::Busy;
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QGuiApplication::restoreOverrideCursor();
    }
  }
  void showError(std::string_view text, std::string_view caption) override {
    // The box lets the window repaint: show it what the command did so far.
    form_.showSession();
    form_.errorBox_->show(&form_, text, caption);
  }
  void requestClose() override { form_.close(); }

 private:
  TForm1& form_;
  bool busy_ = false;
  std::optional<std::string> nextAnswer_;
};

TForm1::TForm1(FileSystem& fileSystem, std::string executablePath, std::unique_ptr<OpenDialog> openDialog,
               std::unique_ptr<ErrorMessageBox> errorBox, QWidget* parent)
    : QWidget(parent),
      openDialog(std::move(openDialog)),
      errorBox_(std::move(errorBox)),
      host_(std::make_unique<FormHost>(*this)),
      session_(fileSystem, *host_, std::move(executablePath)),
      scale_(logicalDpiX() / 96.0) {
  // Number text is read and written with "." whatever the user's regional settings, which
  // QApplication has just taken over into the C library.
  std::setlocale(LC_NUMERIC, "C");

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("LDraw Quillet Version 2017d"));
  setFont(formFont());
  fillWith(this, QPalette::Window, palette().color(QPalette::Button));
  createControls();
  chainTabOrder();
  bind(cmdOpen, cmdOpenClick, DocumentChange::Reloaded);
  bind(cmdReplace, cmdReplaceClick, DocumentChange::Edited);
  bind(cmdFittings, cmdFittingsClick, DocumentChange::Edited);
  bind(cmdSave, cmdSaveClick, DocumentChange::Edited);
  bind(cmdExit, cmdExitClick, DocumentChange::Edited);
  bind(btnBath, btnBathClick, DocumentChange::Reloaded);
  session_.log.setSink(memActivityLog);

  move(designedWindowPosition());
  resize(designedClientSize(scale_));
  placeControls();
}

TForm1::~TForm1() {
  // The views read the session, which goes before the window's children do.
  session_.log.setSink(nullptr);
  delete chklstInfile;
  delete memActivityLog;
}

void TForm1::createControls() {
  chklstInfile = new CheckListView(qRound(kRowHeight * scale_), this);
  chklstInfile->setObjectName(QStringLiteral("chklstInfile"));
  documentModel_ = new DocumentModel(session_.document, chklstInfile);
  chklstInfile->setModel(documentModel_);

  cmdOpen = button("cmdOpen", QStringLiteral("Open"), this);
  cmdReplace = button("cmdReplace", QStringLiteral("Replace"), this);
  cmdReplace->setVisible(false);
  cmdFittings = button("cmdFittings", QStringLiteral("AutoCheck"), this);
  cmdSave = button("cmdSave", QStringLiteral("Save"), this);
  cmdSave->setEnabled(false);
  cmdExit = button("cmdExit", QStringLiteral("Exit"), this);

  Panel = new QFrame(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel->setLineWidth(1);
  lblBaseDir = label("lblBaseDir", QStringLiteral("LDraw directory:"), Panel);
  txtBaseDir = editField("txtBaseDir", Panel);
  lblBaseDir->setBuddy(txtBaseDir);
  lblSource = label("lblSource", QStringLiteral("Source file:"), Panel);
  lblFilename = label("lblFilename", QString(), Panel);
  fillWith(lblFilename, QPalette::Window, kSilver);
  lblBatch = label("lblBatch", QStringLiteral("Directory for batch processsing:"), Panel);
  txtBatch = editField("txtBatch", Panel);
  lblBatch->setBuddy(txtBatch);
  btnBath = button("btnBath", QStringLiteral("Do It"), Panel);

  memActivityLog = new ActivityLogView(session_.log, this);
  memActivityLog->setObjectName(QStringLiteral("memActivityLog"));
  memActivityLog->setFont(logFont());
  memActivityLog->setFrameStyle(QFrame::Box | QFrame::Plain);
  fillWith(memActivityLog->viewport(), QPalette::Base, kSilver);
}

void TForm1::chainTabOrder() {
  // Hidden and disabled buttons stay in the chain; Tab passes over them while they are.
  QWidget* const order[] = {chklstInfile, cmdOpen,    cmdReplace, cmdFittings, cmdSave,
                            cmdExit,      txtBaseDir, txtBatch,   btnBath,     memActivityLog};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::bind(QPushButton* button, Command command, DocumentChange change) {
  connect(button, &QPushButton::clicked, this, [this, command, change] { run(command, change); });
}

void TForm1::openModel(std::string path) {
  host_->answerNextOpen(std::move(path));
  run(cmdOpenClick, DocumentChange::Reloaded);
}

void TForm1::run(Command command, DocumentChange change) {
  session_.txtBaseDir = bytesOf(txtBaseDir->text());
  session_.txtBatch = bytesOf(txtBatch->text());
  change_ = change;
  runCommand(session_, command);
  showSession();
}

void TForm1::showSession() {
  cmdSave->setEnabled(session_.saveEnabled);
  lblFilename->setText(displayText(session_.lblFilename));
  if (change_ == DocumentChange::Reloaded) {
    documentModel_->reload();
  } else {
    documentModel_->refresh();
  }
  // Told once; a second showing within the same command only sees edits.
  change_ = DocumentChange::Edited;
  memActivityLog->catchUp();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A log that no place takes is told once in the error box; the window closes all the same,
  // as refusing would leave no way to end the program.
  runCommand(session_, FormClose);
  showSession();
  event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeControls();
}

void TForm1::placeControls() {
  const WindowLayout layout = windowLayout(size(), scale_);
  chklstInfile->setGeometry(layout.chklstInfile);
  cmdOpen->setGeometry(layout.cmdOpen);
  cmdReplace->setGeometry(layout.cmdReplace);
  cmdFittings->setGeometry(layout.cmdFittings);
  cmdSave->setGeometry(layout.cmdSave);
  cmdExit->setGeometry(layout.cmdExit);
  Panel->setGeometry(layout.Panel);
  memActivityLog->setGeometry(layout.memActivityLog);
  placeCaption(lblBaseDir, layout.lblBaseDir);
  txtBaseDir->setGeometry(layout.txtBaseDir);
  placeCaption(lblSource, layout.lblSource);
  lblFilename->setGeometry(layout.lblFilename);
  placeCaption(lblBatch, layout.lblBatch);
  txtBatch->setGeometry(layout.txtBatch);
  btnBath->setGeometry(layout.btnBath);
}

}  // namespace vorerudiv
