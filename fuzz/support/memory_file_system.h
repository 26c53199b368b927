#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vorerudiv::fuzzing {

/// A file system in memory. Path texts are folded ("\" to "/", A-Z to a-z), so a name finds its
/// file as the real lookup, which ignores letter case, would find it.
class MemoryFileSystem : public FileSystem {
 public:
  void add(std::string_view path, std::string bytes);
  /// The bytes of the file, or nullptr.
  const std::string* find(std::string_view path) const;

  bool fileExists(std::string_view path) override;
  bool directoryExists(std::string_view path) override;
  std::string readFile(std::string_view path) override;
  void writeFile(std::string_view path, std::string_view bytes) override;
  void createDirectory(std::string_view path) override;
  std::vector<std::string> listFiles(std::string_view pattern) override;

 private:
  std::map<std::string, std::string> files_;  // by folded path
};

/// The path with "\" and "/" as separators and "." and ".." components resolved textually, "/"
/// separated; a ".." above the first component is kept, so such a path leaves every directory.
std::string normalPath(std::string_view path);

/// True when `path`, resolved textually, lies below the directory `root`.
bool liesBelow(std::string_view path, std::string_view root);

}  // namespace vorerudiv::fuzzing
