/*
 * Records which sides are present at each position of each section. Positions whose coordinates
 * all fit 32 bits live in an open-addressing table, larger ones in a map, and both number their
 * entries into the shared sides_ array. Labels other than the two sides are kept as text in a set
 * of their own. For a side label, locate() first picks the store, and find() or position() then
 * works from its result.
 */
#include "boxing/point_set.h"

#include <limits>

#include "boxing/pass_labels.h"

namespace vorerudiv {
namespace {

// splitmix64's finaliser: grid coordinates differ in few low bits, so they need mixing.
std::uint64_t mix(std::uint64_t v) {
  v ^= v >> 30;
  v *= 0xbf58476d1ce4e5b9ULL;
  v ^= v >> 27;
  v *= 0x94d049bb133111ebULL;
  return v ^ (v >> 31);
}

std::uint64_t packed(std::int32_t high, std::uint32_t low) {
  // The halves stay separate: high -1 with low 5 gives 0xFFFFFFFF00000005.
  return std::uint64_t{static_cast<std::uint32_t>(high)} << 32 | low;
}

// The coordinate as a signed count of ten-thousandths, when that fits 32 bits.
bool narrowed(const Coordinate& coordinate, std::int32_t& value) {
  // The limit is the same for both signs, so the negation below cannot overflow. The largest
  // narrow magnitude is 214748.3647.
  if (coordinate.tenThousandths > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
  const auto magnitude = static_cast<std::int32_t>(coordinate.tenThousandths);
  value = coordinate.negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool PointSet::isSide(std::string_view label) {
  return label == vorerudiv::kTopSide || label == vorerudiv::kBottomSide;
}

std::size_t PointSet::hashOf(const NarrowKey& key) {
  // The inner mix keeps the two halves from cancelling: without it, every key with x equal to z
  // and y equal to section would hash alike.
  return mix(packed(key.x, static_cast<std::uint32_t>(key.y)) ^ mix(packed(key.z, key.section)));
}

std::size_t PointSet::WideHash::operator()(const WideKey& key) const {
  std::uint64_t hash = key.section;
  for (const Coordinate* c : {&key.x, &key.y, &key.z}) hash = mix(hash ^ mix(c->tenThousandths + c->negative));
  return hash;
}

std::string PointSet::otherKey(std::uint32_t section, const PointKey& key) {
  // The section's number, then a byte no key text holds, then the text.
  return std::to_string(section) + '\n' + pointKeyText(key);
}

PointSet::Located PointSet::locate(std::uint32_t section, const PointKey& key) const {
  Located where{};
  where.wide = !(narrowed(key.x, where.narrow.x) && narrowed(key.y, where.narrow.y) && narrowed(key.z, where.narrow.z));
  if (where.wide) {
    where.wideKey = WideKey{key.x, key.y, key.z, section};
    return where;
  }
  where.narrow.section = section;
  where.hash = hashOf(where.narrow);
  if (slotCount_ != 0) __builtin_prefetch(&table()[homeSlot(where.hash)]);
  return where;
}

// The result stays below slotCount_: with 1024 slots, a high half of 0x80000000 gives slot 512 and
// 0xFFFFFFFF gives 1023.
std::size_t PointSet::homeSlot(std::size_t hash) const {
  // The hash's high 32 bits scaled to the slot count, which need not be a power of two; a table
  // of 2^32 slots would hold 80 GB.
  return ((hash >> 32) * slotCount_) >> 32;
}

// Returns the slot holding the key, or the empty slot where it belongs. The walk ends for an
// absent key only because the load limit keeps some slots empty; the table must not have zero
// slots.
std::size_t PointSet::slotOf(const NarrowKey& key, std::size_t hash) const {
  const Slot* const slots = table();
  std::size_t slot = homeSlot(hash);
  while (slots[slot].positionPlusOne != 0 && !(slots[slot].key == key)) {
    if (++slot == slotCount_) slot = 0;
  }
  return slot;
}

void PointSet::rebuild(std::size_t slotCount) {
  const ZeroedMemory old = std::move(memory_);
  const std::size_t oldCount = slotCount_;
  slotCount_ = slotCount;
  memory_ = ZeroedMemory(slotCount_ * sizeof(Slot));
  const Slot* const oldSlots = static_cast<const Slot*>(old.data());
  for (std::size_t i = 0; i < oldCount; ++i) {
    // Slots are copied with their position numbers, so the entries in sides_ still match.
    if (oldSlots[i].positionPlusOne != 0) table()[slotOf(oldSlots[i].key, hashOf(oldSlots[i].key))] = oldSlots[i];
  }
}

// The table is kept at most 70 percent full: 1024 slots take 716 positions, and the 717th asks for
// a rebuild. With no slots, even one position is too many.
bool PointSet::isFullFor(std::size_t positions) const { return 10 * positions > 7 * slotCount_; }

void PointSet::reserve(std::size_t positions) {
  if (isFullFor(positions)) rebuild(positions * 10 / 7 + 1);
}

bool PointSet::find(const Located& where, Position& position) const {
  if (where.wide) {
    const auto found = wide_.find(where.wideKey);
    if (found == wide_.end()) return false;
    position = found->second;
    return true;
  }
  if (slotCount_ == 0) return false;
  const Slot& slot = table()[slotOf(where.narrow, where.hash)];
  // Positions are stored plus one, so that zeroed memory reads as empty slots.
  if (slot.positionPlusOne == 0) return false;
  position = slot.positionPlusOne - 1;
  return true;
}

PointSet::Position PointSet::position(const Located& where) {
  // A new entry gets the next index of sides_, so sides_ must grow by one exactly when an entry is
  // added to either store.
  const auto made = static_cast<Position>(sides_.size());
  if (where.wide) {
    const auto [entry, added] = wide_.try_emplace(where.wideKey, made);
    if (added) sides_.push_back(0);
    return entry->second;
  }
  // Growth comes before the slot is looked up, because a rebuild would leave the reference
  // pointing into the old table.
  if (isFullFor(narrowCount_ + 1)) rebuild(slotCount_ == 0 ? 1024 : slotCount_ + slotCount_ / 2);
  Slot& slot = table()[slotOf(where.narrow, where.hash)];
  if (slot.positionPlusOne != 0) return slot.positionPlusOne - 1;
  slot = Slot{where.narrow, made + 1};
  ++narrowCount_;
  sides_.push_back(0);
  return made;
}

void PointSet::add(std::uint32_t section, const PointKey& key) {
  if (isSide(key.label)) {
    addSide(position(locate(section, key)), sideOf(key.label));
  } else {
    others_.insert(otherKey(section, key));
  }
}

bool PointSet::contains(std::uint32_t section, const PointKey& key) const {
  if (!isSide(key.label)) return others_.count(otherKey(section, key)) != 0;
  Position found = 0;
  // A known position is not enough, as it may have been stored for the other side only.
  return find(locate(section, key), found) && hasSide(found, sideOf(key.label));
}

}  // namespace vorerudiv
