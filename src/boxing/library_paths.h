#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// The part a boxed name stands for: «B\T3001.dat», «b\b3001.dat» and «B\3001.dat» all give
/// «3001.dat». "B\T", then "B\B", then "B\" is dropped, A-Z folded, each test seeing what the one
/// before it left.
std::string_view partOfBoxName(std::string_view name);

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
