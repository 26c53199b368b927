#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fitting/part_file.h"

namespace vorerudiv {

class FileSystem;

/// The LDraw library below a root directory as the generator reads it: a file name from a
/// type-1 line is looked for in parts/, p/, parts/s/, p/48/ and p/8/ in that order, letter case
/// ignored by the file system. Every file is read and parsed once per run.
class PartLibrary {
 public:
  PartLibrary(FileSystem& fileSystem, std::string root) : fileSystem_(fileSystem), root_(std::move(root)) {}

  /// The parsed file the name designates. Raises "missing file NAME" when no search folder holds
  /// it, "NAME: line N: MESSAGE" when it does not parse, and the file system's read error.
  const PartFile& file(std::string_view name);

  /// Names of the files directly in parts/, in the file system's listing order.
  std::vector<std::string> partNames();

  /// The path text of a file below the root, "/" separated.
  std::string pathOf(std::string_view relative) const;

  FileSystem& fileSystem() { return fileSystem_; }

 private:
  // A failure is remembered like a file, so every part that needs the file reports it alike.
  struct Entry {
    PartFile file;
    std::string failure;
  };

  FileSystem& fileSystem_;
  std::string root_;
  std::unordered_map<std::string, Entry> files_;  // by folded name; entries never move
};

}  // namespace vorerudiv
