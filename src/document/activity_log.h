#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorerudiv {

class FileSystem;

/// Receives every line the moment it is appended to the activity log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void lineAppended(std::string_view line) = 0;
};

/// The activity log: lines that are only ever appended. All lines share one buffer, so a log of
/// millions of lines costs little more than its bytes.
class ActivityLog {
 public:
  void append(std::string_view line);
  size_t count() const { return ends_.size(); }
  std::string_view line(size_t index) const;
  /// The text file bytes of all lines.
  std::string toBytes() const;
  /// Writes all lines to the file. Raises the create or write error.
  void saveToFile(FileSystem& fileSystem, std::string_view path) const;
  /// The sink told of every later append; not owned, may be null.
  void setSink(LogSink* sink) { sink_ = sink; }

 private:
  std::string text_;
  std::vector<size_t> ends_;
  LogSink* sink_ = nullptr;
};

}  // namespace vorerudiv
