#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/file_system.h"

namespace vorerudiv {

/// The file system of this machine. A path text whose exact form does not exist is looked up
/// component by component ignoring ASCII letter case, as LDraw libraries name "Parts\" what a
/// Linux copy keeps as "parts/". Writes go to a temporary file beside the target that is renamed
/// over it only once every byte is on disk; the target is the name as written, in the directory
/// that lookups find. Its calls may come from several threads at once; what it remembers of
/// directories is shared by them.
class LocalFileSystem : public FileSystem {
 public:
  /// The one call through which file bytes reach the disk, replaceable so that a test can make a
  /// write fail part-way. Same contract as POSIX write().
  using WriteCall = long (*)(int fd, const void* data, std::size_t size);

  bool fileExists(std::string_view path) override;
  bool directoryExists(std::string_view path) override;
  std::string readFile(std::string_view path) override;
  void writeFile(std::string_view path, std::string_view bytes) override;
  void createDirectory(std::string_view path) override;
  std::vector<std::string> listFiles(std::string_view pattern) override;
  void beginCommand() override;

  void setWriteCall(WriteCall call) { writeCall_ = call; }

 private:
  /// An existing entry: its real path and its mode.
  struct Entry {
    std::string path;
    unsigned mode;
  };
  /// The existing entry the path text names, exact or by case-insensitive lookup.
  std::optional<Entry> resolve(std::string_view pathText);
  /// The existing directory an access path ending in "/" names; remembered until the next command.
  std::optional<Entry> directoryOf(const std::string& exact);
  /// The existing entry a non-empty access path names, followed component by component.
  std::optional<Entry> walk(std::string_view exact);
  /// The entry `name` in the real directory, as written or else ignoring case.
  std::optional<Entry> inDirectory(const std::string& directory, std::string_view name);
  /// The real name in `directory` equal to `name` ignoring case, byte-wise smallest first.
  std::optional<std::string> matchEntry(const std::string& directory, std::string_view name);
  std::string writeTarget(std::string_view pathText);
  class FileDescriptor;
  /// Creates a new hidden file in `directory`; returns its descriptor, or -1 with errno set.
  static int openTemporary(const std::string& directory, std::string& temporary);
  /// Removes, once per directory and command, the temporaries left by writers that no longer run.
  void removeStaleTemporaries(const std::string& directory);
  /// Writes all bytes, syncs and closes; false when any of it failed.
  bool writeAll(FileDescriptor& file, std::string_view bytes) const;

  /// Forgets the listings and directory answers; the caller holds memoryGuard_.
  void forgetDirectories();

  std::mutex memoryGuard_;  // guards the members below
  // Per directory: every entry name in lower case, to the byte-wise smallest real name.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> listings_;
  std::unordered_map<std::string, std::optional<Entry>> directories_;
  // Counts the times directories were forgotten: an answer found before the last time is not kept.
  unsigned long forgotten_ = 0;
  std::unordered_set<std::string> cleanedDirectories_;
  WriteCall writeCall_ = nullptr;
};

}  // namespace vorerudiv
