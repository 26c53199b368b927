#pragma once

#include <string>

#include "fitting/transform.h"

namespace vorerudiv {

/// A number as a skip reason shows it: its coordinate text, or, for a value that has none (beyond
/// the coordinate range, or not finite), the C library's "%g" form. Describing why a part is
/// skipped never fails.
std::string reasonNumber(double value);

/// "X Y Z" of the point's reason numbers.
std::string reasonPoint(Vec3 p);

}  // namespace vorerudiv
