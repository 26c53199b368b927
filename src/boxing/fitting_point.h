#pragma once

#include <string_view>

namespace vorerudiv {

/// What a fitting-file line says a point is; kinds are matched exactly and case-sensitively.
enum class FittingKind { Top, Stud, Bottom, Other };

/// One line of a fitting file: a kind and a position in the part's own frame.
struct FittingPoint {
  std::string_view kindText;  // field 1, a view into the line
  FittingKind kind;
  double lx, ly, lz;
};

/// Reads fields 2, 3 and 4 as numbers, in that order, before the kind is looked at; later
/// fields are ignored. Raises the conversion error, also for a blank line.
FittingPoint readFittingPoint(std::string_view line);

}  // namespace vorerudiv
