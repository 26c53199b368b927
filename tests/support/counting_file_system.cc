/*
 * Counts each call before passing it on to LocalFileSystem, so a call that throws is counted too.
 * Keys are the exact text, so two spellings of one path are counted apart.
 */
#include "support/counting_file_system.h"

namespace vorerudiv::testing {

bool CountingFileSystem::fileExists(std::string_view path) {
  ++fileExistsCalls[std::string(path)];
  return LocalFileSystem::fileExists(path);
}

std::string CountingFileSystem::readFile(std::string_view path) {
  ++readFileCalls[std::string(path)];
  return LocalFileSystem::readFile(path);
}

std::vector<std::string> CountingFileSystem::listFiles(std::string_view pattern) {
  ++listFilesCalls[std::string(pattern)];
  return LocalFileSystem::listFiles(pattern);
}

void CountingFileSystem::beginCommand() {
  ++commandsBegun;
  LocalFileSystem::beginCommand();
}

}  // namespace vorerudiv::testing
