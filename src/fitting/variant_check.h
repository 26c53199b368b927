#pragma once

#include <string>

#include "fitting/box_variant.h"

namespace vorerudiv {

class PartLibrary;
struct PlacedNode;
struct PartAnalysis;

/// A test each variant passes before it is written: it compares what the variant draws with what
/// its part draws while the variant's covered side is sealed (the fitting lines in `analysis` say
/// where: the cells of the Stud lines, the Bottom cells in the resting plane). The variant's
/// sub-files are read through `library`; placeFileText turns its text into a tree like the part's.
/// The generator checks the variants of several parts at once: refusal may be called from several
/// threads together.
class VariantCheck {
 public:
  virtual ~VariantCheck() = default;

  /// Empty when the variant may stand for the part, else why not (one short line).
  virtual std::string refusal(PartLibrary& library, const PlacedNode& part, const PartAnalysis& analysis,
                              const BoxVariant& variant) = 0;
};

}  // namespace vorerudiv
