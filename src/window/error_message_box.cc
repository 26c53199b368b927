/*
 * Runs a critical message box in a nested event loop, so the caller waits while the application's
 * other events are still handled.
 */
#include "window/error_message_box.h"

#include <QMessageBox>

#include "window/display_text.h"

namespace vorerudiv {

void ErrorMessageBox::show(QWidget* parent, std::string_view text, std::string_view caption) {
  QMessageBox box(parent);
  prepare(box, text, caption);
  box.exec();
}

void ErrorMessageBox::prepare(QMessageBox& box, std::string_view text, std::string_view caption) {
  box.setIcon(QMessageBox::Critical);
  box.setWindowTitle(displayText(caption));
  box.setText(displayText(text));
  // Without this, Qt would guess the format and could render markup in an error text instead of
  // showing it.
  box.setTextFormat(Qt::PlainText);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
}

}  // namespace vorerudiv
