#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boxing/fitting_point.h"

namespace vorerudiv {

class FileSystem;

/// The library's box folder as one AutoCheck sees it: each file-exists answer and each fitting
/// file is fetched once and kept, so that a model of many placements of few parts costs one
/// look per part. A fitting line is parsed when a pass first reaches it, so a bad line raises
/// exactly where a fresh reading would.
class FittingLibrary {
 public:
  explicit FittingLibrary(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

  /// The file-exists test for a file of `partName`; false for a name leading out of the library.
  bool fileExists(std::string_view partName, const std::string& path);

  /// A fitting file's lines, read by the text file rules.
  class FittingFile {
   public:
    std::size_t count() const { return lines_.size(); }
    /// The point of line `index`. Raises the conversion error.
    const FittingPoint& point(std::size_t index);

   private:
    friend class FittingLibrary;
    std::string bytes_;
    std::vector<std::string_view> lines_;
    std::vector<std::optional<FittingPoint>> points_;
  };

  /// The fitting file at `path`, which exists. Raises the open error.
  FittingFile& fittingFile(const std::string& path);

 private:
  FileSystem& fileSystem_;
  std::unordered_map<std::string, bool> exists_;
  std::unordered_map<std::string, FittingFile> files_;
};

}  // namespace vorerudiv
