/*
 * Gives each test its own directory, made by the constructor and removed by the destructor. The
 * other methods take paths relative to it and go through file().
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vorerudiv::testing {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards holds
  // the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "vorerudiv-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Errors go into this code and are dropped, since an exception leaving a destructor would end
  // the test program.
  std::error_code ignored;
  // Restore write bits that a test took away, so that everything can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // The walk enters a directory only at the next increment, so its permissions are restored
    // before its contents are listed.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  // The walk does not visit the root itself, so it gets its bits back here.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// Joined as text, so a leading slash in the argument cannot replace the root as it would with the
// path operator.
std::string TempDir::file(std::string_view relative) const { return path_ + "/" + std::string(relative); }

void TempDir::write(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path target = file(relative);
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file " + target.string());
}

std::string TempDir::read(std::string_view relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(std::string_view relative) const { return std::filesystem::exists(file(relative)); }

std::string sharedDataDir() {
  const std::filesystem::path dir = std::filesystem::path(VORERUDIV_SHARED_DIR) / "ldraw-data";
  return std::filesystem::is_directory(dir) ? dir.string() : std::string();
}

}  // namespace vorerudiv::testing
