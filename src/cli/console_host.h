#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "commands/host.h"
#include "document/activity_log.h"

namespace vorerudiv {

/// The command-line program's stand-in for the window: the Open dialog answers with the model
/// named on the command line, log lines go to `out` as they are appended, errors to `err`.
class ConsoleHost : public Host, public LogSink {
 public:
  ConsoleHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  /// The answer of the next Open dialog.
  void setNextModel(std::string path) { nextModel_ = std::move(path); }

  std::optional<std::string> chooseModelFile(std::string_view sourcePath) override;
  Cursor cursor() const override { return cursor_; }
  void setCursor(Cursor cursor) override { cursor_ = cursor; }
  void showError(std::string_view text, std::string_view caption) override;
  void requestClose() override {}
  void lineAppended(std::string_view line) override;

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::optional<std::string> nextModel_;
  Cursor cursor_ = Cursor::Normal;
};

}  // namespace vorerudiv
