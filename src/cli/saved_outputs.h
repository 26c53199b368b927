#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/activity_log.h"

namespace vorerudiv {

/// The outputs the commands saved, in order, as their "Saved PATH" log lines name them.
class SavedOutputs : public LogSink {
 public:
  void lineAppended(std::string_view line) override {
    constexpr std::string_view kSaved = "Saved ";
    if (line.starts_with(kSaved)) paths_.emplace_back(line.substr(kSaved.size()));
  }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace vorerudiv
