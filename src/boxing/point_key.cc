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

PointSet::SideKey PointSet::sideKey(const PointKey& key) {
  const auto signs = static_cast<unsigned>(key.x.negative) | static_cast<unsigned>(key.y.negative) << 1 |
                     static_cast<unsigned>(key.z.negative) << 2;
  const unsigned side = key.label[0] == 'T' ? 8 : 0;
  return SideKey{key.x.tenThousandths, key.y.tenThousandths, key.z.tenThousandths,
                 static_cast<unsigned char>(side | signs)};
}

std::size_t PointSet::SideKeyHash::operator()(const SideKey& key) const {
  // splitmix64's finaliser: grid coordinates differ in few low bits, so they need mixing.
  const auto mix = [](std::uint64_t v) {
    v ^= v >> 30;
    v *= 0xbf58476d1ce4e5b9ULL;
    v ^= v >> 27;
    v *= 0x94d049bb133111ebULL;
    return v ^ (v >> 31);
  };
  return mix(mix(mix(mix(key.sideAndSigns) + key.x) + key.y) + key.z);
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
