#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/local_file_system.h"
#include "support/temp_dir.h"
#include "window/error_message_box.h"
#include "window/open_dialog.h"
#include "window/t_form1.h"

// Readable geometry in failure messages.
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace vorerudiv::testing {

/// True while the program-wide busy cursor is shown.
inline bool busyCursorShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

/// An Open dialog that answers from a queue; nothing stands for Cancel.
class AnsweringOpenDialog : public OpenDialog {
 public:
  std::optional<std::string> execute(QWidget* parent, std::string_view sourcePath) override;

  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> showed;  ///< the source path each use showed
};

/// An error box that records what it would show, and what the window showed behind it.
class RecordingErrorBox : public ErrorMessageBox {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    bool busy;          ///< the busy cursor was shown
    int rows;           ///< the document view's rows
    size_t lastLogRow;  ///< the log line at the bottom of the log view
  };
  void show(QWidget* parent, std::string_view text, std::string_view caption) override;

  std::vector<Shown> shown;
};

/// A real window over a temporary directory, its executable in "bin/" there, with answering
/// stand-ins for the dialog and the error box.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();

  /// Types `text` into an edit field as a user would.
  static void type(QWidget* field, const QString& text);
  /// Clicks the button with the left mouse button.
  static void click(QWidget* button);
  /// Writes `bytes` as a model file and opens it through the Open button.
  void openModel(std::string_view relative, std::string_view bytes);
  std::vector<std::string> logLines() const;
  std::vector<std::string> documentLines() const;

  TempDir dir;
  LocalFileSystem fileSystem;
  AnsweringOpenDialog* dialog;
  RecordingErrorBox* errorBox;
  std::unique_ptr<TForm1> form;
};

}  // namespace vorerudiv::testing
