#include "document/activity_log.h"

#include "platform/file_system.h"

namespace vorerudiv {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

void ActivityLog::append(std::string_view first, std::string_view second) {
  std::string& text = kept_ ? text_ : unkept_;
  if (!kept_) unkept_.clear();
  const size_t start = text.size();
  text += first;
  text += second;
  const std::string_view line = std::string_view(text).substr(start);
  if (sink_ != nullptr) sink_->lineAppended(line);
  if (!kept_) return;
  text_ += kLineBreak;
  ends_.push_back(text_.size());
}

std::string_view ActivityLog::line(size_t index) const {
  const size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(start, ends_[index] - kLineBreak.size() - start);
}

void ActivityLog::saveToFile(FileSystem& fileSystem, std::string_view path) const { fileSystem.writeFile(path, text_); }

}  // namespace vorerudiv
