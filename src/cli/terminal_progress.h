#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "commands/progress.h"

namespace vorerudiv {

/// Shows a long pass on a terminal as one line, «vorerudiv-cli: checking for covered studs 45%»,
/// rewritten in place as the percentage grows and wiped at the end of the pass. Passes over at
/// most `minimumLines` lines are not shown at all.
class TerminalProgress : public ProgressSink {
 public:
  TerminalProgress(std::ostream& terminal, size_t minimumLines) : terminal_(terminal), minimumLines_(minimumLines) {}

  void progressed(std::string_view pass, size_t done, size_t total) override;

 private:
  std::ostream& terminal_;
  size_t minimumLines_;
  bool shown_ = false;
  std::string pass_;  // of the line shown
  size_t percent_ = 0;
};

}  // namespace vorerudiv
