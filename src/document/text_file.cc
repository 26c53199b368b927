#include "document/text_file.h"

namespace vorerudiv {

std::vector<std::string_view> splitTextLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    // A plain scan: a search for either of two bytes calls the library once per byte.
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (end == bytes.size()) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace vorerudiv
