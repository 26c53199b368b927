#include "boxing/point_set.h"

namespace vorerudiv {

bool PointSet::isSide(std::string_view label) { return label == "T " || label == "B "; }

PointSet::SideKey PointSet::sideKey(std::uint32_t section, const PointKey& key) {
  const auto signs = static_cast<unsigned>(key.x.negative) | static_cast<unsigned>(key.y.negative) << 1 |
                     static_cast<unsigned>(key.z.negative) << 2;
  const unsigned side = key.label[0] == 'T' ? 8 : 0;
  return SideKey{key.x.tenThousandths, key.y.tenThousandths, key.z.tenThousandths, section,
                 static_cast<unsigned char>(side | signs)};
}

std::string PointSet::otherKey(std::uint32_t section, const PointKey& key) {
  // The section's number, then a byte no key text holds, then the text.
  return std::to_string(section) + '\n' + pointKeyText(key);
}

std::size_t PointSet::hashOf(const SideKey& key) {
  // splitmix64's finaliser: grid coordinates differ in few low bits, so they need mixing.
  const auto mix = [](std::uint64_t v) {
    v ^= v >> 30;
    v *= 0xbf58476d1ce4e5b9ULL;
    v ^= v >> 27;
    v *= 0x94d049bb133111ebULL;
    return v ^ (v >> 31);
  };
  return mix(mix(mix(mix((std::uint64_t{key.section} << 8 | key.sideAndSigns)) + key.x) + key.y) + key.z);
}

std::size_t PointSet::slotOf(const SideKey& key) const {
  const std::size_t mask = table_.size() - 1;
  std::size_t slot = hashOf(key) & mask;
  while (table_[slot].sideAndSigns != kEmptySlot && !(table_[slot] == key)) slot = (slot + 1) & mask;
  return slot;
}

void PointSet::buildTable() {
  std::size_t size = 16;
  while (size < 2 * (tableCount_ + pending_.size())) size *= 2;
  if (size != table_.size()) {
    std::vector<SideKey> old = std::move(table_);
    table_.assign(size, SideKey{0, 0, 0, 0, kEmptySlot});
    for (const SideKey& key : old) {
      if (key.sideAndSigns != kEmptySlot) table_[slotOf(key)] = key;
    }
  }
  for (const SideKey& key : pending_) {
    SideKey& slot = table_[slotOf(key)];
    if (slot.sideAndSigns == kEmptySlot) {
      slot = key;
      ++tableCount_;
    }
  }
  pending_.clear();
  pending_.shrink_to_fit();
}

void PointSet::add(std::uint32_t section, const PointKey& key) {
  if (isSide(key.label)) {
    pending_.push_back(sideKey(section, key));
  } else {
    others_.insert(otherKey(section, key));
  }
}

bool PointSet::contains(std::uint32_t section, const PointKey& key) {
  if (!isSide(key.label)) return others_.count(otherKey(section, key)) != 0;
  if (!pending_.empty()) buildTable();
  if (table_.empty()) return false;
  return table_[slotOf(sideKey(section, key))].sideAndSigns != kEmptySlot;
}

}  // namespace vorerudiv
