/*
 * Strips box prefixes from names, joins library paths and checks names for parent components.
 * Paths are joined as plain text with no separator added, so the base directory must already end
 * in a backslash.
 */
#include "boxing/library_paths.h"

#include "model/box_library.h"
#include "model/line_fields.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

std::string inBoxFolder(std::string_view baseDir, std::string_view fileName) {
  std::string path(baseDir);
  path += kPartsFolder;
  path += kBoxFolder;
  path += fileName;
  return path;
}

}  // namespace

std::string_view partOfBoxName(std::string_view name) {
  const auto startsWith = [&name](std::string_view prefix) {
    return name.size() >= prefix.size() && equalsIgnoringCase(name.substr(0, prefix.size()), prefix);
  };
  // The bare prefix has to go last: dropped first, it would leave "T3001.dat" of "B\T3001.dat",
  // and the longer prefixes could no longer match.
  if (startsWith(kStudsCoveredPrefix)) name.remove_prefix(kStudsCoveredPrefix.size());
  if (startsWith(kUndersideCoveredPrefix)) name.remove_prefix(kUndersideCoveredPrefix.size());
  if (isBox(name)) name.remove_prefix(kFullBoxPrefix.size());
  return name;
}

std::string fittingFilePath(std::string_view baseDir, std::string_view partName) {
  return inBoxFolder(baseDir, fittingFileName(partName));
}

std::string boxPartProbePath(std::string_view baseDir, std::string_view partName) {
  return inBoxFolder(baseDir, boxFileName(kFullBoxPrefix, partName));
}

std::string boxVariantPath(std::string_view baseDir, std::string_view boxName) {
  std::string path(baseDir);
  path += kPartsFolder;
  path += boxName;
  return path;
}

bool staysInLibrary(std::string_view partName) {
  size_t start = 0;
  while (start <= partName.size()) {
    size_t end = partName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = partName.size();
    // Whole components are compared, so "a..b.dat" passes while "s\..\x.dat" is refused.
    if (partName.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace vorerudiv
