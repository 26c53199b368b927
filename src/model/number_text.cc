#include "model/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "model/conversion_error.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

/// Exponent digits are taken only while the exponent read so far is below this.
constexpr int kExponentDigitLimit = 500;
/// Up to this many significant digits the digits form an integer that an extended holds exactly.
constexpr std::int64_t kExactDigits = 19;
/// 10^27 is the largest power of ten that an extended holds exactly (5^27 < 2^64).
constexpr std::int64_t kExactScale = 27;

/// The parts of accepted number text; the value is digits × 10^(exponent - fraction length).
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

/// Reads the exponent digits from `i`, stopping once the value reaches the digit limit.
std::size_t readExponentDigits(std::string_view text, std::size_t i, std::int64_t& value) {
  value = 0;
  while (i < text.size() && isDigit(text[i]) && value < kExponentDigitLimit) {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  return i;
}

std::optional<NumberText> scanNumberText(std::string_view text) {
  NumberText number;
  std::size_t i = skipSpaces(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

  const std::size_t integerBegin = i;
  i = skipDigits(text, i);
  number.integerDigits = text.substr(integerBegin, i - integerBegin);
  const bool hasPoint = i < text.size() && text[i] == '.';
  if (hasPoint) {
    const std::size_t fractionBegin = ++i;
    i = skipDigits(text, i);
    number.fractionDigits = text.substr(fractionBegin, i - fractionBegin);
  }
  if (number.integerDigits.empty() && !hasPoint) return std::nullopt;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    i = readExponentDigits(text, i, number.exponent);
    if (negativeExponent) number.exponent = -number.exponent;
  }

  if (skipSpaces(text, i) != text.size()) return std::nullopt;
  return number;
}

/// The significant digits of a number, leading and trailing zeros removed, with their scale:
/// the value is the digits read as an integer times 10^scale.
class SignificantDigits {
 public:
  explicit SignificantDigits(const NumberText& number)
      : integer_(number.integerDigits), fraction_(number.fractionDigits) {
    const std::size_t total = integer_.size() + fraction_.size();
    first_ = 0;
    while (first_ < total && digit(first_) == '0') ++first_;
    end_ = total;
    while (end_ > first_ && digit(end_ - 1) == '0') --end_;
    scale_ = number.exponent - static_cast<std::int64_t>(fraction_.size()) +
             static_cast<std::int64_t>(total - end_);
  }

  std::int64_t count() const { return static_cast<std::int64_t>(end_ - first_); }
  std::int64_t scale() const { return scale_; }

  /// The digits as an integer; only meaningful while count() <= kExactDigits.
  std::uint64_t integer() const {
    std::uint64_t value = 0;
    for (std::size_t i = first_; i < end_; ++i) value = value * 10 + (digit(i) - '0');
    return value;
  }

  /// "DIGITSeSCALE", the form handed to the C library.
  std::string scientificText() const {
    std::string text;
    text.reserve(end_ - first_ + 24);
    for (std::size_t i = first_; i < end_; ++i) text.push_back(digit(i));
    text.push_back('e');
    text.append(std::to_string(scale_));
    return text;
  }

 private:
  char digit(std::size_t i) const {
    return i < integer_.size() ? integer_[i] : fraction_[i - integer_.size()];
  }

  std::string_view integer_;
  std::string_view fraction_;
  std::size_t first_ = 0;
  std::size_t end_ = 0;
  std::int64_t scale_ = 0;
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

/// The C library's locale-free conversion, made once: glibc's strtold rounds correctly.
long double libraryExtended(const SignificantDigits& digits) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string text = digits.scientificText();
  return strtold_l(text.c_str(), nullptr, cLocale);
}

/// The magnitude rounded once to the nearest extended; infinite beyond the extended range.
long double nearestExtended(const NumberText& number) {
  const SignificantDigits digits(number);
  if (digits.count() == 0) return 0.0L;
  if (digits.count() <= kExactDigits && digits.scale() >= -kExactScale &&
      digits.scale() <= kExactScale) {
    // Both operands are exact, so the one multiplication or division is the only rounding.
    const long double mantissa = static_cast<long double>(digits.integer());
    return digits.scale() >= 0 ? mantissa * kPowersOfTen[digits.scale()]
                               : mantissa / kPowersOfTen[-digits.scale()];
  }
  return libraryExtended(digits);
}

}  // namespace

double readNumber(std::string_view text) {
  const std::optional<NumberText> number = scanNumberText(text);
  if (!number) throw conversionError(text, "floating point");
  const long double magnitude = nearestExtended(*number);
  if (std::isinf(magnitude)) throw conversionError(text, "floating point");
  const long double extended = number->negative ? -magnitude : magnitude;
  const double value = static_cast<double>(extended);
  if (std::isinf(value)) throw Error("Floating point overflow");
  return value;
}

}  // namespace vorerudiv
