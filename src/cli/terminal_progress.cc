#include "cli/terminal_progress.h"

namespace vorerudiv {
namespace {

// Back to the start of the line and clear it to its end.
constexpr std::string_view kWipeLine = "\r\x1b[K";

}  // namespace

void TerminalProgress::progressed(std::string_view pass, size_t done, size_t total) {
  if (total <= minimumLines_) return;
  if (done >= total) {
    if (shown_) terminal_ << kWipeLine << std::flush;
    shown_ = false;
    return;
  }
  const size_t percent = done * 100 / total;
  if (shown_ && percent == percent_ && pass == pass_) return;
  terminal_ << kWipeLine << "vorerudiv-cli: " << pass << " " << percent << "%" << std::flush;
  shown_ = true;
  pass_ = pass;
  percent_ = percent;
}

}  // namespace vorerudiv
