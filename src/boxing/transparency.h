#pragma once

#include <cstdint>
#include <vector>

#include "boxing/colour_table.h"

namespace vorerudiv {

class Document;

/// Which placements of a document show what lies behind them. A part's own colour says so, and
/// a part of colour 16 or 24 (the colour of whatever places its file) inside an embedded file
/// is transparent when any line of the document places that file in a transparent colour, or
/// places it in 16 or 24 from a file that is placed so: the same lines draw every placement.
class Transparency {
 public:
  /// Every embedded file of `document` examined once; a colour that does not read stands for
  /// no transparency here, the eligibility test raises for it.
  Transparency(ColourTable table, const Document& document);

  /// True for a part of `colour` in the document's section `section`, numbered as AutoCheck
  /// counts "0 FILE" and "0 NOFILE" lines from 0.
  bool isTransparent(std::int32_t colour, std::uint32_t section) const;

 private:
  ColourTable table_;
  std::vector<bool> placedTransparent_;  // by section; empty when no embedded file is
};

}  // namespace vorerudiv
