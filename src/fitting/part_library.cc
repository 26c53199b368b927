/*
 * Finds library files by name and keeps each outcome, whether parsed, unreadable or missing, under
 * a folded key, so that a repeated request reads nothing again. Lookups share a lock, while
 * loading holds it exclusively.
 */
#include "fitting/part_library.h"

#include <array>
#include <mutex>
#include <shared_mutex>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

constexpr std::array<std::string_view, 5> kSearchFolders{"parts/", "p/", "parts/s/", "p/48/", "p/8/"};

// Gives the spellings of a name one key: "S/Abc.dat" and "s\abc.dat" both become "s\abc.dat".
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

void PartLibrary::load(std::string_view name, Entry& entry) {
  for (const std::string_view folder : kSearchFolders) {
    const std::string path = pathOf(std::string(folder) + std::string(name));
    if (!fileSystem_.fileExists(path)) continue;
    entry.found = true;
    try {
      entry.file = parsePartFile(fileSystem_.readFile(path));
    } catch (const Error& error) {
      entry.failure = error.what();
    }
    // The first folder that holds the name decides, even when its file does not read.
    return;
  }
}

const PartFile& PartLibrary::file(std::string_view name) {
  const std::string key = folded(name);
  const Entry* entry = nullptr;
  {
    const std::shared_lock reading(filesGuard_);
    const auto found = files_.find(key);
    if (found != files_.end()) entry = &found->second;
  }
  if (entry == nullptr) {
    const std::unique_lock loading(filesGuard_);
    // Another thread may have added the name between the two locks; then it is not loaded again.
    auto [slot, added] = files_.try_emplace(key);
    if (added) load(name, slot->second);
    // The pointer outlives the lock because unordered_map leaves its elements in place when it
    // grows.
    entry = &slot->second;
  }
  if (!entry->found) throw Error("missing file " + std::string(name));
  if (!entry->failure.empty()) throw Error(std::string(name) + ": " + entry->failure);
  return entry->file;
}

std::vector<std::string> PartLibrary::partNames() { return fileSystem_.listFiles(pathOf("parts/*.dat")); }

}  // namespace vorerudiv
