#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fitting/box_variant.h"
#include "fitting/part_analysis.h"
#include "fitting/part_file.h"

namespace vorerudiv {

/// The files that let the boxing engine replace a part, as file bytes (CR LF lines).
struct BoxFiles {
  std::string fitting;  ///< parts/b/STEM.nfo: one "KIND X Y Z" line per fitting point
  /// In the order STEM.dat, TSTEM.dat, BSTEM.dat, each only where it draws less than the part.
  std::vector<BoxVariant> variants;

  /// The variant that leaves out `side`, or null when none was made.
  const BoxVariant* variant(CoveredSide side) const;
};

/// The files of the analysed part `partName`, whose file is `part` and tree `root`. Each variant
/// is a certified LDraw part of its own in colour 16, naming itself B\..., crediting the part it
/// was made from and carrying that part's licence line.
BoxFiles boxFiles(std::string_view partName, const PartFile& part, const PlacedNode& root,
                  const PartAnalysis& analysis);

}  // namespace vorerudiv
