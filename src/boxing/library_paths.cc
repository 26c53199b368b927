#include "boxing/library_paths.h"

namespace vorerudiv {
namespace {

std::string boxFolderPath(std::string_view baseDir, std::string_view partName, std::string_view extension) {
  std::string path(baseDir);
  path += "Parts\\B\\";
  path += partStem(partName);
  path += extension;
  return path;
}

}  // namespace

std::string_view partStem(std::string_view partName) { return partName.substr(0, partName.size() - 4); }

std::string fittingFilePath(std::string_view baseDir, std::string_view partName) {
  return boxFolderPath(baseDir, partName, ".nfo");
}

std::string boxPartProbePath(std::string_view baseDir, std::string_view partName) {
  return boxFolderPath(baseDir, partName, ".dat");
}

std::string boxVariantPath(std::string_view baseDir, std::string_view boxName) {
  std::string path(baseDir);
  path += "Parts\\";
  path += boxName;
  return path;
}

bool staysInLibrary(std::string_view partName) {
  size_t start = 0;
  while (start <= partName.size()) {
    size_t end = partName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = partName.size();
    if (partName.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace vorerudiv
