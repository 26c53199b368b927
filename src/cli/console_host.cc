/*
 * Answers the Open dialog from the stored path and passes log lines and errors to the two streams.
 */
#include "cli/console_host.h"

namespace vorerudiv {

std::optional<std::string> ConsoleHost::chooseModelFile(std::string_view) {
  auto model = std::move(nextModel_);
  // Moving from an optional leaves it engaged; without the reset, a second dialog would get a
  // moved-from path instead of no answer.
  nextModel_.reset();
  return model;
}

void ConsoleHost::showError(std::string_view text, std::string_view) {
  // Log lines still buffered come out before the error that followed them.
  out_.flush();
  err_ << text << '\n';
  err_.flush();
}

void ConsoleHost::lineAppended(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.put('\n');
}

}  // namespace vorerudiv
