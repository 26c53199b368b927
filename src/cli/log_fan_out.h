#pragma once

#include <string_view>
#include <vector>

#include "document/activity_log.h"

namespace vorerudiv {

/// Hands every log line to each of its sinks in the order they were added.
class LogFanOut : public LogSink {
 public:
  /// Not owned; must outlive the fan-out's use.
  void add(LogSink* sink) { sinks_.push_back(sink); }
  void lineAppended(std::string_view line) override {
    for (LogSink* sink : sinks_) sink->lineAppended(line);
  }

 private:
  std::vector<LogSink*> sinks_;
};

}  // namespace vorerudiv
