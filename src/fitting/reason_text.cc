/*
 * Turns numbers and points into text for skip reasons; a NaN fails the range comparison and so
 * takes the same printf path as oversized values.
 */
#include "fitting/reason_text.h"

#include <cmath>
#include <cstdio>

#include "model/coordinate_text.h"

namespace vorerudiv {

std::string reasonNumber(double value) {
  // The largest magnitude that has coordinate text.
  if (std::fabs(value) <= 922337203685477.5) return FloatToLDraw(value);
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string reasonPoint(Vec3 p) { return reasonNumber(p.x) + " " + reasonNumber(p.y) + " " + reasonNumber(p.z); }

}  // namespace vorerudiv
