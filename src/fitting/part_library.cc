#include "fitting/part_library.h"

#include <array>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

constexpr std::array<std::string_view, 5> kSearchFolders{"parts/", "p/", "parts/s/", "p/48/", "p/8/"};

std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = c == '/' ? '\\' : asciiLower(c);
  return out;
}

}  // namespace

std::string PartLibrary::pathOf(std::string_view relative) const {
  std::string path = root_;
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  path += relative;
  return path;
}

const PartFile& PartLibrary::file(std::string_view name) {
  auto [slot, added] = files_.try_emplace(folded(name));
  Entry& entry = slot->second;
  if (added) {
    entry.failure = "missing file " + std::string(name);
    for (const std::string_view folder : kSearchFolders) {
      const std::string path = pathOf(std::string(folder) + std::string(name));
      if (!fileSystem_.fileExists(path)) continue;
      try {
        entry.file = parsePartFile(fileSystem_.readFile(path));
        entry.failure.clear();
      } catch (const Error& error) {
        entry.failure = std::string(name) + ": " + error.what();
      }
      break;
    }
  }
  if (!entry.failure.empty()) throw Error(entry.failure);
  return entry.file;
}

std::vector<std::string> PartLibrary::partNames() { return fileSystem_.listFiles(pathOf("parts/*.dat")); }

}  // namespace vorerudiv
