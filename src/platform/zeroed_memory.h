#pragma once

#include <cstddef>

namespace vorerudiv {

/// A block of zero bytes for one large table, taken straight from the system and backed by huge
/// pages where it offers them: a table probed at random misses the address cache on almost every
/// probe when it is mapped in small pages. Pages cost nothing until touched.
class ZeroedMemory {
 public:
  ZeroedMemory() = default;
  /// Raises std::bad_alloc when the system refuses.
  explicit ZeroedMemory(std::size_t bytes);
  ZeroedMemory(ZeroedMemory&& other) noexcept;
  ZeroedMemory& operator=(ZeroedMemory&& other) noexcept;
  ZeroedMemory(const ZeroedMemory&) = delete;
  ZeroedMemory& operator=(const ZeroedMemory&) = delete;
  ~ZeroedMemory();

  /// Grows or shrinks the block to `bytes`, keeping what it holds; the new part is zero. The
  /// pages move without being copied, so a block can grow to most of memory. Raises
  /// std::bad_alloc when the system refuses; the block then stays as it was.
  void resize(std::size_t bytes);

  void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace vorerudiv
