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

bool PointSet::isSide(std::string_view label) { return label == "T " || label == "B "; }

PointSet::SideKey PointSet::sideKey(const PointKey& key) { return SideKey{key.label[0], key.x, key.y, key.z}; }

std::size_t PointSet::SideKeyHash::operator()(const SideKey& key) const {
  std::size_t hash = static_cast<unsigned char>(key.side);
  for (const Coordinate* c : {&key.x, &key.y, &key.z}) {
    const std::size_t part = c->tenThousandths * 2 + (c->negative ? 1 : 0);
    hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

void PointSet::add(const PointKey& key) {
  if (isSide(key.label)) {
    sides_.insert(sideKey(key));
  } else {
    others_.insert(pointKeyText(key));
  }
}

bool PointSet::contains(const PointKey& key) const {
  if (isSide(key.label)) return sides_.count(sideKey(key)) != 0;
  return others_.count(pointKeyText(key)) != 0;
}

}  // namespace vorerudiv
