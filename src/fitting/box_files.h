#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fitting/part_analysis.h"
#include "fitting/part_file.h"

namespace vorerudiv {

/// The four files that let the boxing engine replace a part, as file bytes (CR LF lines).
struct BoxFiles {
  std::string fitting;  ///< parts/b/STEM.nfo: one "KIND X Y Z" line per fitting point
  std::string full;     ///< parts/b/STEM.dat: the closed body, no studs, no underside
  /// parts/b/TSTEM.dat: the body open below, underside kept, no studs. None for a part without
  /// studs, which it would draw just as the part does.
  std::optional<std::string> studsCovered;
  std::string undersideCovered;  ///< parts/b/BSTEM.dat: the closed body with its studs
};

/// The files of the analysed part `partName`, whose file is `part` and tree `root`. Each variant
/// is a certified LDraw part of its own in colour 16, naming itself B\..., crediting the part it
/// was made from and carrying that part's licence line.
BoxFiles boxFiles(std::string_view partName, const PartFile& part, const PlacedNode& root,
                  const PartAnalysis& analysis);

}  // namespace vorerudiv
