/*
 * Gives each distinct part name a number, which is its index in a vector of records filled in on
 * demand. Callers get the number from id() first; the other methods use it without a range check.
 */
#include "boxing/part_files.h"

#include "boxing/library_paths.h"

namespace vorerudiv {

PartFiles::Id PartFiles::id(std::string_view partName) {
  if (const auto known = ids_.find(partName); known != ids_.end()) return known->second;
  const auto part = static_cast<Id>(parts_.size());
  // Growing the vector can move the records, so references returned by name() or the path getters
  // must not be kept across a new name.
  parts_.push_back(Part{std::string(partName), fittingFilePath(baseDir_, partName), {}});
  ids_.emplace(std::string(partName), part);
  return part;
}

const std::string& PartFiles::probePath(Id part) {
  Part& files = parts_[part];
  if (files.probePath.empty()) files.probePath = boxPartProbePath(baseDir_, files.name);
  return files.probePath;
}

bool PartFiles::hasFitting(Id part) {
  Part& files = parts_[part];
  if (files.fittingExists < 0) files.fittingExists = library_.fileExists(files.name, files.fittingPath) ? 1 : 0;
  return files.fittingExists != 0;
}

bool PartFiles::hasProbe(Id part) {
  Part& files = parts_[part];
  if (files.probeExists < 0) files.probeExists = library_.fileExists(files.name, probePath(part)) ? 1 : 0;
  return files.probeExists != 0;
}

FittingLibrary::FittingFile& PartFiles::fitting(Id part) {
  Part& files = parts_[part];
  // The pointer can be kept because an unordered_map does not move its elements when it grows.
  if (files.fitting == nullptr) files.fitting = &library_.fittingFile(files.fittingPath);
  return *files.fitting;
}

}  // namespace vorerudiv
