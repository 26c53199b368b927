#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "boxing/point_key.h"
#include "platform/zeroed_memory.h"

namespace vorerudiv {

/// `lstPoints`: the collected point keys, answering whether a key's text is among them in
/// expected constant time. Keys of the two sides are kept as positions, a section and three
/// coordinates (their text is a function of them), each position marked with the sides that have
/// a key there; keys of unknown kinds as text, since a kind's text may run into the number after
/// it. Each key belongs to a section, the file of a multi-part document whose frame its position
/// is in; keys of different sections never match.
class PointSet {
 public:
  /// A position of a section, numbered from 0 in the order positions were first met, so that the
  /// positions of neighbouring parts lie side by side.
  using Position = std::uint32_t;
  enum Side : unsigned char { kTopSide = 1, kBottomSide = 2 };

  // Coordinates that fit 32 bits, as nearly all do, packed with the section: 20 bytes a slot.
  struct NarrowKey {
    std::int32_t x, y, z;
    std::uint32_t section;
    friend bool operator==(const NarrowKey&, const NarrowKey&) = default;
  };
  // Any other side key.
  struct WideKey {
    Coordinate x, y, z;
    std::uint32_t section;
    friend bool operator==(const WideKey&, const WideKey&) = default;
  };
  /// A side key's position as the table needs it, its slot already on its way into the cache.
  struct Located {
    bool wide;
    NarrowKey narrow;
    WideKey wideKey;
    std::size_t hash;  // of `narrow`
  };

  /// True for the labels of the two sides, "T " and "B ".
  static bool isSide(std::string_view label);
  /// The side a side label names.
  static Side sideOf(std::string_view label) { return label[0] == 'T' ? kTopSide : kBottomSide; }

  Located locate(std::uint32_t section, const PointKey& key) const;
  /// The position `where` names, made (with no side) when it is new.
  Position position(const Located& where);
  /// Makes room for `positions` positions in all, so that the table need not grow until then.
  void reserve(std::size_t positions);
  std::size_t positionCount() const { return sides_.size(); }
  void addSide(Position position, Side side) { sides_[position] |= side; }
  bool hasSide(Position position, Side side) const { return (sides_[position] & side) != 0; }

  /// Adds a key of either kind.
  void add(std::uint32_t section, const PointKey& key);
  /// True when a key with the same text was added to the section.
  bool contains(std::uint32_t section, const PointKey& key) const;

 private:
  struct Slot {
    NarrowKey key;
    Position positionPlusOne;  // 0 for an empty slot
  };
  struct WideHash {
    std::size_t operator()(const WideKey& key) const;
  };

  static std::size_t hashOf(const NarrowKey& key);
  static std::string otherKey(std::uint32_t section, const PointKey& key);
  /// The first slot a key of this hash may be in.
  std::size_t homeSlot(std::size_t hash) const;
  /// The slot holding `key`, or the empty slot where it would go.
  std::size_t slotOf(const NarrowKey& key, std::size_t hash) const;
  /// The position of a key, or none (false) when it was never made.
  bool find(const Located& where, Position& position) const;
  /// True when the table holds fewer than `positions` slots at 70%.
  bool isFullFor(std::size_t positions) const;
  /// Moves the slots into a table of `slotCount` slots.
  void rebuild(std::size_t slotCount);

  Slot* table() const { return static_cast<Slot*>(memory_.data()); }

  // The table, at most 70% full: linear probing stays short there, and growing by half keeps the
  // unused part small at every size.
  ZeroedMemory memory_;
  std::size_t slotCount_ = 0;
  std::size_t narrowCount_ = 0;
  std::unordered_map<WideKey, Position, WideHash> wide_;
  std::vector<unsigned char> sides_;  // of each position
  std::unordered_set<std::string> others_;
};

}  // namespace vorerudiv
