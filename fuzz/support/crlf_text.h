#pragma once

#include <string_view>

namespace vorerudiv::fuzzing {

/// True for the bytes of a file of CR LF lines: every break is CR LF, the last line has one,
/// and there is no NUL.
inline bool isCrLfText(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return false;
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace vorerudiv::fuzzing
