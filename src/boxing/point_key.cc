#include "boxing/point_key.h"

#include <cmath>

#include "model/extended_precision.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

// A complete coordinate is stored as a double; beyond the double range that is an overflow.
double storedCoordinate(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) throw Error("Floating point overflow");
  return stored;
}

}  // namespace

PointKey pointKey(std::string_view label, const PlacementParameters& p, const FittingPoint& point) {
  const long double lx = point.lx;
  const long double lz = point.lz;
  // The grouping is part of the result: another order rounds differently.
  const double x = storedCoordinate((lx * p.a + p.x) + lz * p.c);
  const double y = storedCoordinate(static_cast<long double>(p.y) + point.ly);
  const double z = storedCoordinate((lx * p.g + p.z) + lz * p.i);
  return PointKey{label, toCoordinate(x), toCoordinate(y), toCoordinate(z)};
}

std::string pointKeyText(const PointKey& key) {
  std::string text(key.label);
  appendCoordinateText(text, key.x);
  text += ' ';
  appendCoordinateText(text, key.y);
  text += ' ';
  appendCoordinateText(text, key.z);
  return text;
}

}  // namespace vorerudiv
