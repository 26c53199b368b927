/*
 * Owns one private anonymous mapping, which the kernel hands out zero-filled; a null pointer with
 * size 0 stands for the empty block. Moving passes the mapping on and empties the source, so
 * exactly one object unmaps it.
 */
#include "platform/zeroed_memory.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace vorerudiv {

ZeroedMemory::ZeroedMemory(std::size_t bytes) : size_(bytes) {
  if (bytes == 0) return;
  void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) throw std::bad_alloc();
  data_ = data;
  // Only advice: without huge pages the table works the same, more slowly.
  static_cast<void>(::madvise(data_, bytes, MADV_HUGEPAGE));
}

void ZeroedMemory::resize(std::size_t bytes) {
  // mremap needs an existing mapping and a nonzero length; these cases go through a new object
  // instead, and the move assignment unmaps any old block.
  if (data_ == nullptr || bytes == 0) {
    *this = ZeroedMemory(bytes);
    return;
  }
  void* data = ::mremap(data_, size_, bytes, MREMAP_MAYMOVE);
  // Thrown before either field changes, so the old mapping stays owned. On success the address may
  // differ, and pointers taken from data() earlier are stale.
  if (data == MAP_FAILED) throw std::bad_alloc();
  data_ = data;
  size_ = bytes;
  static_cast<void>(::madvise(data_, bytes, MADV_HUGEPAGE));
}

ZeroedMemory::ZeroedMemory(ZeroedMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ZeroedMemory& ZeroedMemory::operator=(ZeroedMemory&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(data_, size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

ZeroedMemory::~ZeroedMemory() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

}  // namespace vorerudiv
