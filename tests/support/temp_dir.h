#pragma once

#include <string>
#include <string_view>

namespace vorerudiv::testing {

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  /// path() + "/" + relative.
  std::string file(std::string_view relative) const;
  /// Writes `bytes` to `relative`, creating the directories on the way.
  void write(std::string_view relative, std::string_view bytes) const;
  /// The bytes of `relative`; empty when it cannot be read.
  std::string read(std::string_view relative) const;
  bool exists(std::string_view relative) const;

 private:
  std::string path_;
};

/// The shared LDraw data directory, or empty when this checkout has none beside it.
std::string sharedDataDir();

}  // namespace vorerudiv::testing
