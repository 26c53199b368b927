#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorerudiv {

/// The lines of a text file's bytes: cut at CR LF, a lone CR or a lone LF, everything from the
/// first NUL on ignored, a final break adding no empty line. Views point into `bytes`.
std::vector<std::string_view> splitTextLines(std::string_view bytes);

/// The bytes of a text file holding `count` lines, line i being `lineAt(i)`: each line followed
/// by CR LF, the last one too.
template <typename LineAt>
std::string joinTextLines(size_t count, LineAt lineAt) {
  size_t size = 0;
  for (size_t i = 0; i < count; ++i) size += std::string_view(lineAt(i)).size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (size_t i = 0; i < count; ++i) {
    bytes += lineAt(i);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace vorerudiv
