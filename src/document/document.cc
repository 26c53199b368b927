/*
 * Holds the model as views into loaded_ or owned_, with lines_ and checks_ kept equally long so
 * that one index serves both.
 */
#include "document/document.h"

#include "document/text_file.h"
#include "platform/file_system.h"

namespace vorerudiv {

// The text replaced stays in memory until clear, even when it was itself a replacement.
void Document::replaceLine(size_t index, std::string text) { lines_[index] = owned_.emplace_back(std::move(text)); }

void Document::appendLine(std::string text) {
  lines_.push_back(owned_.emplace_back(std::move(text)));
  checks_.push_back(0);
}

void Document::clear() {
  lines_.clear();
  checks_.clear();
  owned_.clear();
  loaded_.clear();
}

void Document::loadFromBytes(std::string bytes) {
  clear();
  loaded_ = std::move(bytes);
  // Split only after the move, because the views must point into the member's bytes.
  lines_ = splitTextLines(loaded_);
  checks_.assign(lines_.size(), 0);
}

void Document::loadFromFile(FileSystem& fileSystem, std::string_view path) { loadFromBytes(fileSystem.readFile(path)); }

std::string Document::toBytes() const {
  return joinTextLines(count(), [this](size_t i) { return line(i); });
}

void Document::saveToFile(FileSystem& fileSystem, std::string_view path) const {
  fileSystem.writeFile(path, toBytes());
}

}  // namespace vorerudiv
