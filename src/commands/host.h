#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorerudiv {

/// The pointer shape shown over the whole program.
enum class Cursor { Normal, Busy };

/// What only a front end can do for the commands: the window implements it with its dialog,
/// cursor and message box, the command-line program and the tests with plain stand-ins.
class Host {
 public:
  virtual ~Host() = default;

  /// The path the user confirmed in the Open dialog, whose file name field showed `sourcePath`;
  /// nothing when the dialog was cancelled.
  virtual std::optional<std::string> chooseModelFile(std::string_view sourcePath) = 0;
  /// The cursor in force.
  virtual Cursor cursor() const = 0;
  virtual void setCursor(Cursor cursor) = 0;
  /// Shows the error message box: `text` already carries its final full stop.
  virtual void showError(std::string_view text, std::string_view caption) = 0;
  /// Asks the main window to close; the close request runs the close step.
  virtual void requestClose() = 0;
};

}  // namespace vorerudiv
