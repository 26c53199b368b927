// Integer text against the C library: the forms are checked by a scanner of their own, the
// digits converted by strtoull, and the 32-bit result compared with the reader's.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/integer_text.h"
#include "platform/error.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

// An empty run is refused, so a sign or a prefix with nothing after it, such as "-" or "0x", is no
// number. Letters a to f count only in base 16.
bool allOf(std::string_view digits, int base) {
  if (digits.empty()) return false;
  for (const char c : digits) {
    const bool decimal = c >= '0' && c <= '9';
    const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!decimal && !(base == 16 && hex)) return false;
  }
  return true;
}

/// The magnitude of the digits, or nothing above `limit`.
std::optional<unsigned long long> magnitude(std::string_view digits, int base, unsigned long long limit) {
  // The scan has to come first: strtoull by itself would skip leading blanks, take a sign and stop
  // quietly at the first character it cannot use.
  if (!allOf(digits, base)) return std::nullopt;
  const std::string text(digits);
  // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
  // refuse a good text.
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, base);
  if (errno == ERANGE || value > limit) return std::nullopt;
  return value;
}

std::optional<std::int32_t> expectedOf(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  // The sign comes before the prefix: "-$10" gives -16, while "$-10" fails the digit scan.
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  size_t prefix = 0;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    prefix = 2;
  } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    prefix = 1;
  }
  std::optional<unsigned long long> value;
  if (prefix != 0) {
    value = magnitude(text.substr(prefix), 16, 0xFFFFFFFFull);
  } else {
    // The decimal limits differ by one: "-2147483648" is accepted and "2147483648" is not.
    value = magnitude(text, 10, negative ? 2147483648ull : 2147483647ull);
  }
  if (!value) return std::nullopt;
  // Negating in unsigned 64-bit arithmetic and keeping the low 32 bits wraps without signed
  // overflow: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
  const auto pattern = static_cast<std::uint32_t>(negative ? 0ull - *value : *value);
  return static_cast<std::int32_t>(pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = expectedOf(text);
  try {
    const std::int32_t value = vorerudiv::readInteger(text);
    require(expected.has_value(), "a text outside the rules was read", text);
    require(value == *expected, "the value differs from strtoull's", text);
  } catch (const vorerudiv::Error& error) {
    require(!expected, "a text of the rules was refused", text);
    require(vorerudiv::fuzzing::isConversionMessage(error.what(), text, "integer"),
            "a refused text raised another message", error.what());
  }
  return 0;
}
