/*
 * Serves existence answers and fitting files from two maps keyed by path, asking the file system
 * at the first request for a path.
 */
#include "boxing/fitting_library.h"

#include "boxing/library_paths.h"
#include "document/text_file.h"
#include "platform/file_system.h"

namespace vorerudiv {

bool FittingLibrary::fileExists(std::string_view partName, const std::string& path) {
  if (!staysInLibrary(partName)) return false;
  auto [entry, added] = exists_.try_emplace(path, false);
  if (added) entry->second = fileSystem_.fileExists(path);
  return entry->second;
}

const FittingPoint& FittingLibrary::FittingFile::point(std::size_t index) {
  std::optional<FittingPoint>& point = points_[index];
  // If parsing raises, the slot stays empty and the next call raises again.
  if (!point) point = readFittingPoint(lines_[index]);
  return *point;
}

FittingLibrary::FittingFile& FittingLibrary::fittingFile(const std::string& path) {
  if (auto known = files_.find(path); known != files_.end()) return known->second;
  // Reading comes before the map entry is made, so a failed read leaves no empty file behind to be
  // found later.
  std::string bytes = fileSystem_.readFile(path);
  FittingFile& stored = files_[path];
  // Split only once the bytes sit where they stay: a moved short string changes its address.
  stored.bytes_ = std::move(bytes);
  stored.lines_ = splitTextLines(stored.bytes_);
  stored.points_.resize(stored.lines_.size());
  return stored;
}

}  // namespace vorerudiv
