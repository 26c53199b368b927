#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorerudiv {

class FileSystem;

/// The loaded model: its lines as byte strings, each with a check mark. Lines keep the bytes
/// they were read with; only a replaced or appended line owns new text.
class Document {
 public:
  Document() = default;
  // The lines point into the document's own buffers, which a copy or a move would not carry.
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  size_t count() const { return lines_.size(); }
  std::string_view line(size_t index) const { return lines_[index]; }
  bool checked(size_t index) const { return checks_[index] != 0; }
  void setChecked(size_t index, bool checked) { checks_[index] = checked ? 1 : 0; }

  /// The line's text becomes `text`; its check mark stays.
  void replaceLine(size_t index, std::string text);
  /// A new last line, unchecked.
  void appendLine(std::string text);
  void clear();

  /// Replaces the whole content by the lines of `bytes` (text file rules), all unchecked.
  void loadFromBytes(std::string bytes);
  /// Replaces the content by the lines of the file. Raises the open error; the document then
  /// stays as it was.
  void loadFromFile(FileSystem& fileSystem, std::string_view path);
  /// The text file bytes of all lines.
  std::string toBytes() const;
  /// Writes all lines to the file. Raises the create or write error.
  void saveToFile(FileSystem& fileSystem, std::string_view path) const;

 private:
  std::string loaded_;             // the bytes of the last load; lines_ may point into it
  std::deque<std::string> owned_;  // texts of replaced and appended lines; a deque never moves them
  std::vector<std::string_view> lines_;
  std::vector<unsigned char> checks_;
};

}  // namespace vorerudiv
