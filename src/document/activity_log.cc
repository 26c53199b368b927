/*
 * Keeps the log as one run of bytes, with the end of each line noted in ends_. An append puts the
 * text, tells the sink and then puts the line break. Reading a line or saving the log therefore
 * needs no joining of pieces.
 */
#include "document/activity_log.h"

#include <algorithm>
#include <cstring>

#include "platform/file_system.h"

namespace vorerudiv {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

void ActivityLog::put(std::string_view bytes) {
  // An empty view may point nowhere, and memcpy must not be given a null source even for no bytes.
  if (bytes.empty()) return;
  // text_.size() is the room there is, size_ the part in use; growing by at least half keeps
  // resizes few.
  if (size_ + bytes.size() > text_.size()) {
    text_.resize(std::max({size_ + bytes.size(), text_.size() + text_.size() / 2, size_t{1} << 16}));
  }
  std::memcpy(static_cast<char*>(text_.data()) + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void ActivityLog::append(std::string_view first, std::string_view second) {
  if (!kept_) {
    unkept_.assign(first).append(second);
    if (sink_ != nullptr) sink_->lineAppended(unkept_);
    return;
  }
  const size_t start = size_;
  put(first);
  put(second);
  if (sink_ != nullptr) sink_->lineAppended(bytes().substr(start));
  put(kLineBreak);
  ends_.push_back(size_);
}

std::string_view ActivityLog::line(size_t index) const {
  const size_t start = index == 0 ? 0 : ends_[index - 1];
  return bytes().substr(start, ends_[index] - kLineBreak.size() - start);
}

void ActivityLog::saveToFile(FileSystem& fileSystem, std::string_view path) const { fileSystem.writeFile(path, bytes()); }

}  // namespace vorerudiv
