#pragma once

#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fitting/part_file.h"

namespace vorerudiv {

class FileSystem;

/// The LDraw library below a root directory as the generator reads it: a file name from a
/// type-1 line is looked for in parts/, p/, parts/s/, p/48/ and p/8/ in that order, letter case
/// ignored by the file system. Every file is read and parsed once per run. Files may be asked for
/// from several threads at once, when the file system may be used so.
class PartLibrary {
 public:
  PartLibrary(FileSystem& fileSystem, std::string root) : fileSystem_(fileSystem), root_(std::move(root)) {}

  /// The parsed file the name designates. Raises "missing file NAME" when no search folder holds
  /// it, "NAME: line N: MESSAGE" when it does not parse, and the file system's read error, NAME
  /// as this call spells it.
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
    bool found = false;
    std::string failure;  ///< why the file found does not read, without its name
  };

  /// Reads the entry of a name not asked for before.
  void load(std::string_view name, Entry& entry);

  FileSystem& fileSystem_;
  std::string root_;
  std::shared_mutex filesGuard_;
  std::unordered_map<std::string, Entry> files_;  // by folded name; entries never move nor change once loaded
};

}  // namespace vorerudiv
