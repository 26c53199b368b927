/*
 * Runs a file dialog in three steps: prepare sets it up, the user answers, and confirm turns the
 * choice into a path and stores the filter that the next prepare selects.
 */
#include "window/open_dialog.h"

#include <QFile>
#include <QFileDialog>

#include "window/display_text.h"

namespace vorerudiv {
namespace {

const QStringList& nameFilters() {
  static const QStringList filters{QStringLiteral("LDraw Files (*.dat *.ldr *.mpd)"), QStringLiteral("All Files (*)")};
  return filters;
}

}  // namespace

std::optional<std::string> OpenDialog::execute(QWidget* parent, std::string_view sourcePath) {
  QFileDialog dialog(parent);
  prepare(dialog, sourcePath);
  // The check for an empty selection also protects confirm, which takes the first file
  // unconditionally. A cancelled dialog never reaches confirm, so its filter is not remembered.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return confirm(dialog);
}

void OpenDialog::prepare(QFileDialog& dialog, std::string_view sourcePath) const {
  dialog.setWindowTitle(QStringLiteral("Opem Model"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile: a typed name of a file that does not exist is accepted as well.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(nameFilters());
  dialog.selectNameFilter(nameFilter_.isEmpty() ? nameFilters().front() : nameFilter_);
  dialog.setSizeGripEnabled(true);
  if (!sourcePath.empty()) dialog.selectFile(displayText(sourcePath));
}

std::string OpenDialog::confirm(const QFileDialog& dialog) {
  nameFilter_ = dialog.selectedNameFilter();
  // encodeName gives the file name in the bytes the file system uses, unlike displayText, which
  // serves only for showing.
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace vorerudiv
