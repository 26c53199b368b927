#include "boxing/point_key.h"

namespace vorerudiv {

PointKey pointKey(std::string_view label, const PlacementParameters& p, const FittingPoint& point) {
  const long double lx = point.lx;
  const long double lz = point.lz;
  // The grouping is part of the result: another order rounds differently.
  const double x = static_cast<double>((lx * p.a + p.x) + lz * p.c);
  const double y = static_cast<double>(static_cast<long double>(p.y) + point.ly);
  const double z = static_cast<double>((lx * p.g + p.z) + lz * p.i);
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
