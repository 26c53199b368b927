#include "document/activity_log.h"

#include "document/text_file.h"
#include "platform/file_system.h"

namespace vorerudiv {

void ActivityLog::append(std::string_view line) {
  text_ += line;
  ends_.push_back(text_.size());
  if (sink_ != nullptr) sink_->lineAppended(line);
}

std::string_view ActivityLog::line(size_t index) const {
  const size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(start, ends_[index] - start);
}

std::string ActivityLog::toBytes() const {
  return joinTextLines(count(), [this](size_t i) { return line(i); });
}

void ActivityLog::saveToFile(FileSystem& fileSystem, std::string_view path) const {
  fileSystem.writeFile(path, toBytes());
}

}  // namespace vorerudiv
