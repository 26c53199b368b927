/*
 * Notes each path text as given, reads and lookups in one list and writes and creations in
 * another, then forwards the call. Noting comes first, so a path is on record even when the inner
 * call throws.
 */
#include "support/watched_file_system.h"

namespace vorerudiv::fuzzing {

bool WatchedFileSystem::fileExists(std::string_view path) {
  asked.emplace_back(path);
  return inner_.fileExists(path);
}

bool WatchedFileSystem::directoryExists(std::string_view path) {
  asked.emplace_back(path);
  return inner_.directoryExists(path);
}

std::string WatchedFileSystem::readFile(std::string_view path) {
  asked.emplace_back(path);
  return inner_.readFile(path);
}

void WatchedFileSystem::writeFile(std::string_view path, std::string_view bytes) {
  changed.emplace_back(path);
  inner_.writeFile(path, bytes);
}

void WatchedFileSystem::createDirectory(std::string_view path) {
  changed.emplace_back(path);
  inner_.createDirectory(path);
}

std::vector<std::string> WatchedFileSystem::listFiles(std::string_view pattern) {
  // The pattern is recorded whole, its mask standing as the last path component.
  asked.emplace_back(pattern);
  return inner_.listFiles(pattern);
}

}  // namespace vorerudiv::fuzzing
