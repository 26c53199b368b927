#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vorerudiv::fuzzing {

/// Passes every call on to another file system and records the paths, so that a harness can
/// check where the code looked and what it wrote.
class WatchedFileSystem : public FileSystem {
 public:
  explicit WatchedFileSystem(FileSystem& inner) : inner_(inner) {}

  bool fileExists(std::string_view path) override;
  bool directoryExists(std::string_view path) override;
  std::string readFile(std::string_view path) override;
  void writeFile(std::string_view path, std::string_view bytes) override;
  void createDirectory(std::string_view path) override;
  std::vector<std::string> listFiles(std::string_view pattern) override;
  void beginCommand() override { inner_.beginCommand(); }

  std::vector<std::string> asked;    ///< every path text looked up or read, in call order
  std::vector<std::string> changed;  ///< every path text written or created

 private:
  FileSystem& inner_;
};

}  // namespace vorerudiv::fuzzing
