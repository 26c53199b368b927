#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QFileDialog;
class QWidget;

namespace vorerudiv {

/// The Open dialog of the main window: "Opem Model", one file at a time, the LDraw files
/// preselected at the first use and afterwards the filter the user last confirmed with. A typed
/// name need not exist; loading it tells.
class OpenDialog {
 public:
  virtual ~OpenDialog() = default;

  /// The path the user confirmed, its name field having shown `sourcePath`; nothing when the
  /// dialog was cancelled.
  virtual std::optional<std::string> execute(QWidget* parent, std::string_view sourcePath);

  /// Sets up `dialog` as the window shows it.
  void prepare(QFileDialog& dialog, std::string_view sourcePath) const;
  /// The confirmed path of `dialog`, whose filter is remembered for the next use.
  std::string confirm(const QFileDialog& dialog);

 private:
  QString nameFilter_;  // the filter of the last confirmed use; empty before it
};

}  // namespace vorerudiv
