/*
 * Chooses the side label for a point's key from its kind and the pass. The coverage passes swap
 * the sides, so a stud looks for an underside at its own position.
 */
#include "boxing/pass_labels.h"

namespace vorerudiv {
std::optional<std::string_view> passLabel(Pass pass, const FittingPoint& point) {
  if (point.kind == FittingKind::Other) return point.kindText;
  switch (pass) {
    case Pass::Collection:
      return point.kind == FittingKind::Bottom ? kBottomSide : kTopSide;
    case Pass::Full:
      if (point.kind == FittingKind::Stud) return kBottomSide;
      if (point.kind == FittingKind::Bottom) return kTopSide;
      // Top points are stored for others to find but not sought themselves.
      return std::nullopt;
    case Pass::Stud:
      if (point.kind == FittingKind::Stud) return kBottomSide;
      return std::nullopt;
    case Pass::Bottom:
      if (point.kind == FittingKind::Bottom) return kTopSide;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace vorerudiv
