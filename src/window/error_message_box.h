#pragma once

#include <string_view>

class QMessageBox;
class QWidget;

namespace vorerudiv {

/// The error message box: the error's text, the program title as caption, the stop icon and one
/// OK button; modal.
class ErrorMessageBox {
 public:
  virtual ~ErrorMessageBox() = default;

  /// Shows the box and returns once the user has pressed OK.
  virtual void show(QWidget* parent, std::string_view text, std::string_view caption);

  /// Sets up `box` as `show` shows it.
  static void prepare(QMessageBox& box, std::string_view text, std::string_view caption);
};

}  // namespace vorerudiv
