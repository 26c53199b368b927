#include "model/integer_text.h"

#include <optional>

#include "model/conversion_error.h"

namespace vorerudiv {
namespace {

std::optional<unsigned> hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  return std::nullopt;
}

/// Length of the hexadecimal prefix at the front of `text`, 0 when there is none.
std::size_t hexPrefixLength(std::string_view text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  return 0;
}

/// The 32-bit pattern of the hexadecimal digits making up all of `digits`. A digit added to a
/// value above 0FFFFFFF would push bits out of 32, so the text is refused there.
std::optional<std::uint32_t> readHexDigits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const std::optional<unsigned> digit = hexDigitValue(c);
    if (!digit || value > 0x0FFFFFFFu) return std::nullopt;
    value = value << 4 | *digit;
  }
  return value;
}

/// The magnitude of the decimal digits making up all of `digits`, refused above `limit`.
std::optional<std::uint32_t> readDecimalDigits(std::string_view digits, std::uint32_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
  std::string_view rest = text;
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);

  std::optional<std::uint32_t> magnitude;
  if (const std::size_t prefix = hexPrefixLength(rest); prefix != 0) {
    magnitude = readHexDigits(rest.substr(prefix));
  } else {
    magnitude = readDecimalDigits(rest, negative ? 0x80000000u : 0x7FFFFFFFu);
  }
  if (!magnitude) return std::nullopt;
  // Two's complement: hexadecimal 80000000 and above are negative, and "-" negates modulo 2^32.
  const std::uint32_t pattern = negative ? 0u - *magnitude : *magnitude;
  return static_cast<std::int32_t>(pattern);
}

}  // namespace

std::int32_t readInteger(std::string_view text) {
  if (const std::optional<std::int32_t> value = parseInteger(text)) return *value;
  throw conversionError(text, "integer");
}

}  // namespace vorerudiv
