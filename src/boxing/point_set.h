#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "boxing/point_key.h"

namespace vorerudiv {

/// `lstPoints`: the collected point keys, answering whether a key's text is among them in
/// expected constant time. Keys of the two sides are kept as numbers (their text is a function
/// of them); keys of unknown kinds as text, since a kind's text may run into the number after it.
/// Each key belongs to a section, the file of a multi-part document whose frame its position is
/// in; keys of different sections never match.
class PointSet {
 public:
  void add(std::uint32_t section, const PointKey& key);
  /// True when a key with the same text was added to the section. Not const: keys added since
  /// the last question are first moved into the lookup table.
  bool contains(std::uint32_t section, const PointKey& key);

 private:
  // The section, the side and the three signs packed beside the magnitudes: 32 bytes a key.
  struct SideKey {
    std::uint64_t x, y, z;
    std::uint32_t section;
    unsigned char sideAndSigns;
    friend bool operator==(const SideKey&, const SideKey&) = default;
  };
  static constexpr unsigned char kEmptySlot = 0x80;  // no real key has this bit

  static bool isSide(std::string_view label);
  static SideKey sideKey(std::uint32_t section, const PointKey& key);
  static std::string otherKey(std::uint32_t section, const PointKey& key);
  static std::size_t hashOf(const SideKey& key);
  void buildTable();
  /// The slot holding `key`, or the empty slot where it would go.
  std::size_t slotOf(const SideKey& key) const;

  // A model collects millions of side keys before it asks about any. Gathered in a vector and
  // then placed once in an open-addressing table, they cost a third of what a node-based set
  // costs in allocations and cache misses.
  std::vector<SideKey> pending_;
  std::vector<SideKey> table_;  // power-of-two size, at most half full
  std::size_t tableCount_ = 0;
  std::unordered_set<std::string> others_;
};

}  // namespace vorerudiv
