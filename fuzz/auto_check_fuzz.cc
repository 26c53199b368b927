// A whole AutoCheck of a fuzzed model over a small fixed library on disk, read through the real
// file system with its case-insensitive lookup: see checkAutoCheck for what must hold.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/local_file_system.h"
#include "support/auto_check_run.h"

namespace {

// The box folder: bricks, a plate and a tile with their fitting files, variants missing for
// some of them, an unknown kind, and fitting files whose numbers do not read or do not fit.
constexpr std::pair<const char*, const char*> kBoxFolder[] = {
    {"3001.nfo", "Stud 0 0 0\r\nBottom 0 24 0\r\n"},
    {"3001.dat", "0 box\r\n"},
    {"T3001.dat", "0 box\r\n"},
    {"B3001.dat", "0 box\r\n"},
    {"3003.nfo",
     "Stud -10 0 -10\r\nStud 10 0 -10\r\nStud -10 0 10\r\nStud 10 0 10\r\n"
     "Bottom -10 24 -10\r\nBottom 10 24 -10\r\nBottom -10 24 10\r\nBottom 10 24 10\r\n"},
    {"3003.dat", "0 box\r\n"},
    {"T3003.dat", "0 box\r\n"},
    {"3024.nfo", "Stud 0 0 0\r\nBottom 0 8 0\r\n"},
    {"3024.dat", "0 box\r\n"},
    {"B3024.dat", "0 box\r\n"},
    {"3070.nfo", "Top 0 0 0\r\nBottom 0 8 0\r\n"},
    {"3070.dat", "0 box\r\n"},
    {"B3070.dat", "0 box\r\n"},
    {"4070.nfo", "marker 5 5 5\r\nStud 0 0 0\r\n\r\nBottom 0 24 0\r\n"},
    {"4070.dat", "0 box\r\n"},
    {"T4070.dat", "0 box\r\n"},
    {"B4070.dat", "0 box\r\n"},
    {"9001.nfo", "Stud 0 0 0\r\nBottom 0 x 0\r\n"},
    {"9001.dat", "0 box\r\n"},
    {"9002.nfo", "Stud 1e20 0 0\r\n"},
    {"9002.dat", "0 box\r\n"},
};

std::string libraryRoot;

void removeLibrary() {
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(libraryRoot).parent_path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorerudiv-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  libraryRoot = pattern + "/ldraw";
  // The folders as a Linux copy of a library names them; the engine asks for "Parts\B\".
  std::filesystem::create_directories(libraryRoot + "/parts/b");
  for (const auto& [name, bytes] : kBoxFolder) {
    std::ofstream(libraryRoot + "/parts/b/" + name, std::ios::binary) << bytes;
  }
  std::atexit(removeLibrary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  vorerudiv::LocalFileSystem fileSystem;
  vorerudiv::fuzzing::checkAutoCheck(fileSystem, libraryRoot,
                                     std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
