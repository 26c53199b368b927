#include "model/number_text.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/conversion_error.h"
#include "model/extended_precision.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

/// Exponent digits are taken only while the exponent read so far is below this.
constexpr std::int64_t kExponentDigitLimit = 500;
/// Up to this many significant digits the digits form an integer that an extended holds exactly.
constexpr std::size_t kExactDigits = 19;
/// 10^27 is the largest power of ten that an extended holds exactly (5^27 < 2^64).
constexpr std::int64_t kExactScale = 27;

/// Accepted number text in parts; its magnitude is the digits × 10^(exponent - fraction length).
struct NumberText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int64_t exponent = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpaces(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

/// Takes an optional sign at `i`; true when it is "-".
bool takeSign(std::string_view text, std::size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

/// Reads exponent digits from `i` while the value read so far is below the digit limit.
std::int64_t readExponentDigits(std::string_view text, std::size_t& i) {
  std::int64_t value = 0;
  while (i < text.size() && isDigit(text[i]) && value < kExponentDigitLimit) {
    value = value * 10 + (text[i++] - '0');
  }
  return value;
}

/// Fills `number` and returns true when the whole text is number text.
bool scanNumberText(std::string_view text, NumberText& number) {
  std::size_t i = skipSpaces(text, 0);
  number.negative = takeSign(text, i);

  const std::size_t integerBegin = i;
  i = skipDigits(text, i);
  number.integerDigits = text.substr(integerBegin, i - integerBegin);
  const bool hasPoint = i < text.size() && text[i] == '.';
  if (hasPoint) {
    const std::size_t fractionBegin = ++i;
    i = skipDigits(text, i);
    number.fractionDigits = text.substr(fractionBegin, i - fractionBegin);
  }
  if (number.integerDigits.empty() && !hasPoint) return false;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const bool negativeExponent = takeSign(text, i);
    const std::int64_t exponent = readExponentDigits(text, i);
    number.exponent = negativeExponent ? -exponent : exponent;
  }
  return skipSpaces(text, i) == text.size();
}

/// The significant digits of a number, split where its point was, with leading and trailing
/// zeros removed; the magnitude is the digits read as one integer times 10^scale.
struct SignificantDigits {
  std::string_view head;
  std::string_view tail;
  std::int64_t scale = 0;

  explicit SignificantDigits(const NumberText& number) : head(number.integerDigits), tail(number.fractionDigits) {
    scale = number.exponent - static_cast<std::int64_t>(tail.size());
    head.remove_prefix(std::min(head.find_first_not_of('0'), head.size()));
    if (head.empty()) tail.remove_prefix(std::min(tail.find_first_not_of('0'), tail.size()));
    scale += dropTrailingZeros(tail);
    if (tail.empty()) scale += dropTrailingZeros(head);
  }

  std::size_t count() const { return head.size() + tail.size(); }

  /// The digits as one integer; exact while count() <= kExactDigits.
  std::uint64_t integer() const {
    std::uint64_t value = 0;
    for (const char c : head) value = value * 10 + static_cast<unsigned>(c - '0');
    for (const char c : tail) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
  }

  /// "DIGITSeSCALE", a form every C locale reads alike.
  std::string scientificText() const {
    std::string text;
    text.reserve(count() + 24);
    text.append(head).append(tail).append("e").append(std::to_string(scale));
    return text;
  }

 private:
  static std::int64_t dropTrailingZeros(std::string_view& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    const std::size_t kept = last == std::string_view::npos ? 0 : last + 1;
    const auto dropped = static_cast<std::int64_t>(digits.size() - kept);
    digits = digits.substr(0, kept);
    return dropped;
  }
};

constexpr std::array<long double, kExactScale + 1> makePowersOfTen() {
  std::array<long double, kExactScale + 1> powers{};
  long double power = 1.0L;
  for (long double& entry : powers) {
    entry = power;
    power *= 10.0L;
  }
  return powers;
}

constexpr std::array<long double, kExactScale + 1> kPowersOfTen = makePowersOfTen();

/// The C library's conversion under a "C" locale made once; glibc's strtold rounds correctly.
long double libraryExtended(const SignificantDigits& digits) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string text = digits.scientificText();
  return strtold_l(text.c_str(), nullptr, cLocale);
}

/// The magnitude rounded once to the nearest extended; infinite beyond the extended range.
long double nearestExtended(const SignificantDigits& digits) {
  if (digits.count() == 0) return 0.0L;
  if (digits.count() > kExactDigits || digits.scale < -kExactScale || digits.scale > kExactScale) {
    return libraryExtended(digits);
  }
  // Both operands are exact, so the one multiplication or division is the only rounding.
  const auto mantissa = static_cast<long double>(digits.integer());
  return digits.scale >= 0 ? mantissa * kPowersOfTen[digits.scale] : mantissa / kPowersOfTen[-digits.scale];
}

}  // namespace

double readNumber(std::string_view text) {
  NumberText number;
  if (!scanNumberText(text, number)) throw conversionError(text, "floating point");
  const long double magnitude = nearestExtended(SignificantDigits(number));
  if (std::isinf(magnitude)) throw conversionError(text, "floating point");
  const double value = static_cast<double>(number.negative ? -magnitude : magnitude);
  if (std::isinf(value)) throw Error("Floating point overflow");
  return value;
}

}  // namespace vorerudiv
