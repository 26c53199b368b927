#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

// Where an LDraw library keeps the box variants and fitting files of a part STEM.dat: all in the
// box folder Parts\B\, as
//   STEM.nfo   the fitting file,
//   STEM.dat   the full box variant, named «B\STEM.dat» in a model line,
//   TSTEM.dat  the variant for covered studs, «B\TSTEM.dat»,
//   BSTEM.dat  the variant for a covered underside, «B\BSTEM.dat».
// The engine writes these paths as LDraw does, backslashed below the root; the generator writes
// the files through the "/" separated form a Linux copy of a library has.

/// The parts folder below the library root, and the box folder below it.
inline constexpr std::string_view kPartsFolder = "Parts\\";
inline constexpr std::string_view kBoxFolder = "B\\";
/// The box folder below the library root, "/" separated and in lower case.
inline constexpr std::string_view kBoxFolderPath = "parts/b";

/// The three prefixes a box variant's name carries before the part's name: each is the box
/// folder followed by the variant's letter.
inline constexpr std::string_view kFullBoxPrefix = "B\\";
inline constexpr std::string_view kStudsCoveredPrefix = "B\\T";
inline constexpr std::string_view kUndersideCoveredPrefix = "B\\B";

/// The extensions of a fitting file and of a part file.
inline constexpr std::string_view kFittingExtension = ".nfo";
inline constexpr std::string_view kPartExtension = ".dat";

/// A part's file name less its last four characters (normally ".dat"); the name has more.
constexpr std::string_view partStem(std::string_view partName) { return partName.substr(0, partName.size() - 4); }

/// The fitting file's name in the box folder: «3001.nfo» for «3001.dat».
inline std::string fittingFileName(std::string_view partName) {
  return std::string(partStem(partName)) + std::string(kFittingExtension);
}

/// A variant's file name in the box folder: «T3001.dat» for prefix "B\T" and «3001.dat».
inline std::string boxFileName(std::string_view prefix, std::string_view partName) {
  return std::string(prefix.substr(kBoxFolder.size())) + std::string(partStem(partName)) + std::string(kPartExtension);
}

}  // namespace vorerudiv
