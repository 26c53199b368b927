/*
 * Keeps whole files as strings in one sorted map keyed by folded path, so a directory exists only
 * as a prefix of some key. Storing and looking up fold the path alike, while directory tests and
 * listings start at the first key not below the prefix. The two path functions at the end work on
 * text alone and never consult the map.
 */
#include "support/memory_file_system.h"

#include "platform/error.h"
#include "platform/path_text.h"

namespace vorerudiv::fuzzing {
namespace {

std::string folded(std::string_view path) {
  std::string out = foldedCase(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The bound is inclusive so that a trailing separator yields a last empty part: "a/" gives "a"
  // and "".
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

void MemoryFileSystem::add(std::string_view path, std::string bytes) { files_[folded(path)] = std::move(bytes); }

const std::string* MemoryFileSystem::find(std::string_view path) const {
  const auto found = files_.find(folded(path));
  return found == files_.end() ? nullptr : &found->second;
}

bool MemoryFileSystem::fileExists(std::string_view path) { return find(path) != nullptr; }

bool MemoryFileSystem::directoryExists(std::string_view path) {
  if (path.empty()) return false;
  std::string prefix = folded(path);
  // Without the slash, "models" would also match a key such as "models2/a.ldr".
  if (prefix.back() != '/') prefix += '/';
  const auto next = files_.lower_bound(prefix);
  return next != files_.end() && next->first.starts_with(prefix);
}

std::string MemoryFileSystem::readFile(std::string_view path) {
  if (const std::string* bytes = find(path)) return *bytes;
  throw Error("Cannot open file \"" + std::string(path) + "\". No such file or directory");
}

void MemoryFileSystem::writeFile(std::string_view path, std::string_view bytes) { add(path, std::string(bytes)); }

void MemoryFileSystem::createDirectory(std::string_view) {}

std::vector<std::string> MemoryFileSystem::listFiles(std::string_view pattern) {
  const std::string directory = folded(directoryPart(pattern));
  const std::string_view mask = fileNamePart(pattern);
  std::vector<std::string> names;
  for (auto it = files_.lower_bound(directory); it != files_.end() && it->first.starts_with(directory); ++it) {
    const std::string_view name = std::string_view(it->first).substr(directory.size());
    // A name that still holds a slash lies in a subdirectory. Names come back folded, in key
    // order.
    if (name.find('/') == std::string_view::npos && matchesMask(name, mask)) names.emplace_back(name);
  }
  return names;
}

std::string normalPath(std::string_view path) {
  std::vector<std::string_view> kept;
  for (const std::string_view part : components(path)) {
    if (part.empty() || part == ".") continue;
    // "a/../../b" becomes "/../b": the first ".." removes "a", the second finds nothing to remove
    // and stays.
    if (part == ".." && !kept.empty() && kept.back() != "..") {
      kept.pop_back();
    } else {
      kept.push_back(part);
    }
  }
  std::string out;
  for (const std::string_view part : kept) out.append("/").append(part);
  return out;
}

bool liesBelow(std::string_view path, std::string_view root) {
  // The added slash keeps "/lib2/x" from counting as below "/lib"; the root is not below itself
  // either. Letter case counts here.
  const std::string base = normalPath(root) + "/";
  return normalPath(path).starts_with(base);
}

}  // namespace vorerudiv::fuzzing
