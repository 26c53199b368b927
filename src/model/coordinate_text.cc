#include "model/coordinate_text.h"

#include <cmath>

#include "model/extended_precision.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

constexpr std::uint64_t kUnitsPerOne = 10000;
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kSmallestSixteenDigits = 1'000'000'000'000'000;
/// Whole numbers of less magnitude have at most eleven digits before the four decimals.
constexpr double kWholeLimit = 1e11;
/// The bounds of the signed 64-bit range, both exact in extended precision.
constexpr long double kInt64Low = -9223372036854775808.0L;
constexpr long double kInt64High = 9223372036854775807.0L;

int decimalDigitCount(std::uint64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

/// Writes `value` in decimal, padded with leading zeros to `width` digits, so that it ends
/// just before `end`; returns where it begins.
char* writeDigitsBefore(char* end, std::uint64_t value, int width) {
  char* begin = end;
  do {
    *--begin = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || end - begin < width);
  return begin;
}

std::uint64_t powerOfTen(int exponent) {
  std::uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

/// The number of trailing zeros the text drops: those of the four decimals.
int droppedFractionZeros(std::uint64_t units) {
  int zeros = 0;
  while (zeros < 4 && units % 10 == 0) {
    units /= 10;
    ++zeros;
  }
  return zeros;
}

/// Cuts the decimal number units/10000 to the significant digits the text may carry, halves
/// away from zero.
std::uint64_t roundToSignificantDigits(std::uint64_t units) {
  // Below 10^15 units no text can carry more than fifteen digits.
  if (units < kSmallestSixteenDigits) return units;
  const int digits = decimalDigitCount(units);
  if (digits - droppedFractionZeros(units) <= kSignificantDigits) return units;
  const std::uint64_t divisor = powerOfTen(digits - kSignificantDigits);
  std::uint64_t kept = units / divisor;
  if (units % divisor >= divisor / 2) ++kept;
  return kept * divisor;
}

}  // namespace

Coordinate toCoordinate(double x) {
  // A whole number, as most LDraw positions are, is exactly its own decimal: scaled it stays
  // exact and below 10^15 units, so neither rounding below changes it.
  if (x > -kWholeLimit && x < kWholeLimit) {
    const auto whole = static_cast<std::int64_t>(x);
    if (static_cast<double>(whole) == x) {
      const std::uint64_t magnitude =
          whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
      return Coordinate{whole < 0, magnitude * kUnitsPerOne};
    }
  }
  // The band limits are the double nearest 0.0001, so +-0.0001 themselves stay non-zero.
  if (x > -0.0001 && x < 0.0001) x = 0.0;
  // The product stays extended: a double product would lose what the double's
  // distance from its decimal text contributes to the rounding.
  const long double scaled = static_cast<long double>(x) * 10000.0L;
  const long double rounded = std::rint(scaled);
  if (!(rounded >= kInt64Low && rounded <= kInt64High)) {
    throw Error("Invalid floating point operation");
  }
  const auto k = static_cast<std::int64_t>(rounded);
  const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  Coordinate coordinate;
  coordinate.tenThousandths = roundToSignificantDigits(magnitude);
  coordinate.negative = k < 0 && coordinate.tenThousandths != 0;
  return coordinate;
}

void appendCoordinateText(std::string& out, const Coordinate& coordinate) {
  // Built backwards in a buffer, from the last decimal to the sign, then appended at once.
  char text[24];
  char* const end = text + sizeof text;
  char* begin = end;
  std::uint64_t fraction = coordinate.tenThousandths % kUnitsPerOne;
  if (fraction != 0) {
    int width = 4;
    for (; fraction % 10 == 0; fraction /= 10) --width;
    begin = writeDigitsBefore(begin, fraction, width);
    *--begin = '.';
  }
  begin = writeDigitsBefore(begin, coordinate.tenThousandths / kUnitsPerOne, 1);
  if (coordinate.negative) *--begin = '-';
  out.append(begin, end);
}

std::string FloatToLDraw(double x) {
  std::string text;
  appendCoordinateText(text, toCoordinate(x));
  return text;
}

}  // namespace vorerudiv
