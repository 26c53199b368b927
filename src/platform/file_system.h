#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorerudiv {

/// The file system as the commands see it. Paths are the program's own path texts, which may
/// carry backslashes; an implementation maps them for access and keeps them for messages.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// True for an existing entry that is not a directory.
  virtual bool fileExists(std::string_view path) = 0;
  /// True for an existing directory; false for the empty text.
  virtual bool directoryExists(std::string_view path) = 0;
  /// The whole file. Raises `Cannot open file "PATH". REASON`.
  virtual std::string readFile(std::string_view path) = 0;
  /// Replaces the file by `bytes`, completely or not at all. Raises
  /// `Cannot create file "PATH". REASON` or "Stream write error"; the old file then stays.
  virtual void writeFile(std::string_view path, std::string_view bytes) = 0;
  /// Creates the directory when it does not exist yet; its parent must exist. Raises
  /// `Cannot create directory "PATH". REASON`.
  virtual void createDirectory(std::string_view path) = 0;
  /// Names (without directory) of the ordinary files in the pattern's directory whose names match
  /// its last component, a mask with "*" and "?" compared ignoring ASCII case. Hidden entries and
  /// entries that are no regular file are stepped over. Empty when the directory cannot be listed.
  virtual std::vector<std::string> listFiles(std::string_view pattern) = 0;
  /// Marks the start of a command: listings cached for case-insensitive lookup are forgotten.
  virtual void beginCommand() {}
};

}  // namespace vorerudiv
