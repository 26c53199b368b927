#pragma once

#include <optional>
#include <string_view>

#include "boxing/fitting_point.h"

namespace vorerudiv {

/// The labels of the two sides in point keys.
inline constexpr std::string_view kTopSide = "T ";
inline constexpr std::string_view kBottomSide = "B ";

/// The four passes of AutoCheck over the document.
enum class Pass { Collection, Full, Stud, Bottom };

/// The label under which `point` is stored (collection pass) or sought (the coverage passes):
/// "T " for the top side, "B " for the bottom side, an unknown kind's own text; nothing when
/// the pass skips the kind. A sought point carries the label of the side that covers it.
std::optional<std::string_view> passLabel(Pass pass, const FittingPoint& point);

}  // namespace vorerudiv
