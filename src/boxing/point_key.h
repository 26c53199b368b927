#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "boxing/fitting_point.h"
#include "boxing/placement.h"
#include "model/coordinate_text.h"

namespace vorerudiv {

/// A point of a placed part in model space, each coordinate as the decimal its text shows.
struct PointKey {
  std::string_view label;  // "T ", "B " or an unknown kind's own text
  Coordinate x, y, z;
};

/// The model-space position of a fitting point: X = (lx*a + x) + lz*c, Y = y + ly,
/// Z = (lx*g + z) + lz*i, each formed in extended precision and rounded to a double once.
/// Raises "Invalid floating point operation" for a coordinate too large for coordinate text.
PointKey pointKey(std::string_view label, const PlacementParameters& placement, const FittingPoint& point);

/// The key as text: the label, then X, Y and Z as coordinate text with single spaces between.
std::string pointKeyText(const PointKey& key);

/// `lstPoints`: the collected keys, answering whether a key's text is among them in expected
/// constant time. Keys of the two sides are kept as numbers (their text is a function of them);
/// keys of unknown kinds as text, since a kind's text may run into the number after it.
class PointSet {
 public:
  void add(const PointKey& key);
  bool contains(const PointKey& key) const;
  std::size_t size() const { return sides_.size() + others_.size(); }

 private:
  // The side and the three signs packed beside the magnitudes: 32 bytes a key.
  struct SideKey {
    std::uint64_t x, y, z;
    unsigned char sideAndSigns;
    friend bool operator==(const SideKey&, const SideKey&) = default;
  };
  struct SideKeyHash {
    std::size_t operator()(const SideKey& key) const;
  };
  static bool isSide(std::string_view label);
  static SideKey sideKey(const PointKey& key);

  std::unordered_set<SideKey, SideKeyHash> sides_;
  std::unordered_set<std::string> others_;
};

}  // namespace vorerudiv
