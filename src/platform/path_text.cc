/*
 * Works on path and name texts byte by byte, without touching the file system. Cutting a path
 * accepts both separators, and the functions that ignore case all fold through asciiLower, so they
 * agree on equal names whatever the locale.
 */
#include "platform/path_text.h"

#include <algorithm>

namespace vorerudiv {

std::string accessPath(std::string_view pathText) {
  std::string path(pathText);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The result is a view into pathText and lives no longer than its bytes.
std::string_view fileNamePart(std::string_view pathText) {
  const size_t cut = pathText.find_last_of("\\/");
  return cut == std::string_view::npos ? pathText : pathText.substr(cut + 1);
}

std::string_view directoryPart(std::string_view pathText) {
  const size_t cut = pathText.find_last_of("\\/");
  return cut == std::string_view::npos ? std::string_view() : pathText.substr(0, cut + 1);
}

std::string foldedCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = asciiLower(c);
  return folded;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared unsigned, so non-ASCII bytes sort after ASCII on every platform.
    const auto ca = static_cast<unsigned char>(asciiLower(a[i]));
    const auto cb = static_cast<unsigned char>(asciiLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool matchesMask(std::string_view name, std::string_view mask) {
  // Iterative glob with one backtrack point: linear in practice, no recursion.
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    // Tested before the literal case, or a "*" in the name would use up the mask's star as a plain
    // byte.
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || asciiLower(mask[m]) == asciiLower(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      // The last star takes one more byte and the mask resumes behind it: with "aab" and "*ab",
      // "b" fails on the second "a", so the star takes the first.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace vorerudiv
