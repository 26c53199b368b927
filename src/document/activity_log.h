#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zeroed_memory.h"

namespace vorerudiv {

class FileSystem;

/// Receives every line the moment it is appended to the activity log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void lineAppended(std::string_view line) = 0;
};

/// The activity log: lines that are only ever appended. All lines share one buffer that holds
/// them as the log file does, each followed by CR LF, so a log of millions of lines costs little
/// more than its bytes and is saved without a copy.
class ActivityLog {
 public:
  /// Appends one line made of `first` followed by `second`.
  void append(std::string_view first, std::string_view second = {});
  size_t count() const { return ends_.size(); }
  std::string_view line(size_t index) const;
  /// The text file bytes of all lines.
  std::string_view bytes() const { return {static_cast<const char*>(text_.data()), size_}; }
  /// Writes all lines to the file. Raises the create or write error.
  void saveToFile(FileSystem& fileSystem, std::string_view path) const;
  /// The sink told of every later append; not owned, may be null.
  void setSink(LogSink* sink) { sink_ = sink; }
  /// With false, later lines only go to the sink and are not kept: for a front end that never
  /// shows or saves them.
  void setKept(bool kept) { kept_ = kept; }

 private:
  void put(std::string_view bytes);

  // Grown in place, never copied: a log of hundreds of megabytes needs no room for a second copy.
  ZeroedMemory text_;
  size_t size_ = 0;
  std::vector<size_t> ends_;  // of each line's CR LF
  std::string unkept_;        // the line being told when lines are not kept
  LogSink* sink_ = nullptr;
  bool kept_ = true;
};

}  // namespace vorerudiv
