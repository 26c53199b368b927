#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// `BaseDir` + "Parts\B\" + stem + ".nfo": the fitting file of a part.
std::string fittingFilePath(std::string_view baseDir, std::string_view partName);

/// `BaseDir` + "Parts\B\" + stem + ".dat": the full box variant, probed before a part is examined.
std::string boxPartProbePath(std::string_view baseDir, std::string_view partName);

/// `BaseDir` + "Parts\" + the prefixed name: the box variant a replacement names.
std::string boxVariantPath(std::string_view baseDir, std::string_view boxName);

/// False when a part name taken from a model line would lead out of the library: it holds a
/// ".." component. Such a name's files count as missing.
bool staysInLibrary(std::string_view partName);

}  // namespace vorerudiv
