#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "commands/session.h"
#include "window/error_message_box.h"
#include "window/open_dialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorerudiv {

class ActivityLogView;
class CheckListView;
class DocumentModel;
class FileSystem;

/// The main window: the document on the left, the command buttons on the right, the directory
/// fields and the source file in a panel below, the activity log at the bottom. Each button runs
/// its command over the window's session; afterwards, and before an error box, the controls are
/// brought in step with the session. Every close request writes the log file first; when no
/// place takes it, the error box tells so and the window closes.
class TForm1 : public QWidget {
 public:
  /// A window over `fileSystem` whose log file goes beside `executablePath`. The dialog and the
  /// error box are the real ones unless a test puts answering stand-ins in their place.
  TForm1(FileSystem& fileSystem, std::string executablePath,
         std::unique_ptr<OpenDialog> openDialog = std::make_unique<OpenDialog>(),
         std::unique_ptr<ErrorMessageBox> errorBox = std::make_unique<ErrorMessageBox>(), QWidget* parent = nullptr);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1() override;

  Session& session() { return session_; }

  /// Opens `path` as if the user had pressed Open and confirmed it in the dialog.
  void openModel(std::string path);

  std::unique_ptr<OpenDialog> openDialog;
  CheckListView* chklstInfile;
  QPushButton* cmdOpen;
  QPushButton* cmdReplace;
  QPushButton* cmdFittings;
  QPushButton* cmdSave;
  QPushButton* cmdExit;
  QLabel* lblFilename;
  QFrame* Panel;
  QLabel* lblBaseDir;
  QLineEdit* txtBaseDir;
  ActivityLogView* memActivityLog;
  QLabel* lblSource;
  QLabel* lblBatch;
  QLineEdit* txtBatch;
  QPushButton* btnBath;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class FormHost;
  using Command = void (*)(Session&);
  /// What a command may do to the document: edit lines in place, or load another one.
  enum class DocumentChange { Edited, Reloaded };

  void createControls();
  void chainTabOrder();
  void bind(QPushButton* button, Command command, DocumentChange change);
  /// Runs a command with the field texts as typed and shows the session afterwards.
  void run(Command command, DocumentChange change);
  /// Brings the controls in step with the session: Save, the source label and both views.
  void showSession();
  void placeControls();

  std::unique_ptr<ErrorMessageBox> errorBox_;
  std::unique_ptr<FormHost> host_;
  Session session_;
  DocumentModel* documentModel_ = nullptr;
  DocumentChange change_ = DocumentChange::Edited;  // of the command running now
  double scale_;                                    // the screen's logical dpi over 96
};

}  // namespace vorerudiv
