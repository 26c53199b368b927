#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "model/coordinate_text.h"
#include "model/number_text.h"

namespace vorerudiv {
namespace {

// Fixed seeds: a failure shows the same inputs on every run.
constexpr int kCases = 20000;

/// Coordinate text as the writer gives it: no exponent, at most four decimals and no trailing
/// zero among them, no "-0", and no more than fifteen significant digits.
std::string randomCoordinateText(std::mt19937_64& random) {
  std::uniform_int_distribution<int> digit(0, 9), integerDigits(0, 14), sign(0, 1);
  const int whole = integerDigits(random);
  std::uniform_int_distribution<int> decimalCount(0, std::min(4, 15 - whole));
  std::string integer;
  for (int k = 0; k < whole; ++k) integer += static_cast<char>('0' + digit(random));
  integer.erase(0, integer.find_first_not_of('0'));
  if (integer.empty()) integer = "0";
  std::string decimals;
  for (int k = decimalCount(random); k > 0; --k) decimals += static_cast<char>('0' + digit(random));
  decimals.erase(decimals.find_last_not_of('0') + 1);
  std::string text = integer;
  if (!decimals.empty()) text += "." + decimals;
  if (text != "0" && sign(random) == 1) text.insert(0, "-");
  return text;
}

bool isCoordinateText(const std::string& text) {
  const size_t start = text.starts_with('-') ? 1 : 0;
  const size_t point = text.find('.');
  const std::string integer = text.substr(start, point == std::string::npos ? std::string::npos : point - start);
  if (integer.empty() || integer.find_first_not_of("0123456789") != std::string::npos) return false;
  if (integer.size() > 1 && integer[0] == '0') return false;
  if (point != std::string::npos) {
    const std::string decimals = text.substr(point + 1);
    if (decimals.empty() || decimals.size() > 4 || decimals.back() == '0') return false;
    if (decimals.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  return text != "-0";
}

TEST(CoordinateTextRoundTrip, ReadingWrittenTextWritesItAgain) {
  std::mt19937_64 random(20100);
  for (int k = 0; k < kCases; ++k) {
    const std::string text = randomCoordinateText(random);
    ASSERT_EQ(FloatToLDraw(readNumber(text)), text);
  }
}

TEST(CoordinateTextRoundTrip, AnyDoubleBecomesTextWithinHalfAUnitOfIt) {
  std::mt19937_64 random(20101);
  std::uniform_real_distribution<double> exponent(-6, 10);
  std::uniform_int_distribution<int> sign(0, 1);
  for (int k = 0; k < kCases; ++k) {
    const double x = (sign(random) == 1 ? -1 : 1) * std::pow(10.0, exponent(random));
    const std::string text = FloatToLDraw(x);
    SCOPED_TRACE(text);
    ASSERT_TRUE(isCoordinateText(text));
    if (std::fabs(x) < 0.0001) {
      ASSERT_EQ(text, "0");  // the zero band
      continue;
    }
    // Below 10^10 the fifteen digits hold all four decimals: the text is x to the nearest 0.0001.
    ASSERT_LE(std::fabs(readNumber(text) - x), 0.00005 * (1 + 1e-9) + std::fabs(x) * 1e-15);
    ASSERT_EQ(FloatToLDraw(readNumber(text)), text);
  }
}

}  // namespace
}  // namespace vorerudiv
