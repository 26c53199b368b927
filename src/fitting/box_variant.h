#pragma once

#include <string>

namespace vorerudiv {

/// What a variant leaves out: the boxing engine puts it in place of its part only where that
/// side is hidden by other parts.
enum class CoveredSide {
  Studs,      ///< parts/b/TSTEM.dat: the studs of the part's Stud lines are gone
  Underside,  ///< parts/b/BSTEM.dat: the underside is gone, closed in the resting plane
  Both,       ///< parts/b/STEM.dat
};

/// One variant file as made for a part, before anything is written.
struct BoxVariant {
  std::string fileName;  ///< its name in parts/b/
  CoveredSide covered = CoveredSide::Both;
  std::string text;  ///< the file's bytes, CR LF lines
};

}  // namespace vorerudiv
