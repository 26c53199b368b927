// Coordinate text of fuzzed doubles, taken both as raw bits and as the value of the input read as
// number text: the text has the promised form and value, and reading it back and writing it again
// gives the same text.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/coordinate_text.h"
#include "model/number_text.h"
#include "platform/error.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

constexpr std::uint64_t kSixteenDigits = 1'000'000'000'000'000;

bool digit(char c) { return c >= '0' && c <= '9'; }

/// True for "-"? then "0" or digits without a leading zero, then "." and one to four digits, the
/// last not "0"; never "-0".
bool hasCoordinateForm(std::string_view text) {
  std::string_view rest = text;
  const bool negative = rest.starts_with('-');
  if (negative) rest.remove_prefix(1);
  const size_t point = rest.find('.');
  const std::string_view whole = rest.substr(0, point);
  if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
  for (const char c : whole) {
    if (!digit(c)) return false;
  }
  if (point != std::string_view::npos) {
    const std::string_view fraction = rest.substr(point + 1);
    if (fraction.empty() || fraction.size() > 4 || fraction.back() == '0') return false;
    for (const char c : fraction) {
      if (!digit(c)) return false;
    }
  }
  return !(negative && rest == "0");
}

/// The text's magnitude in units of 0.0001; the text has the coordinate form.
std::uint64_t unitsOf(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  std::uint64_t units = 0;
  int decimals = -1;
  for (const char c : text) {
    if (c == '.') {
      decimals = 0;
      continue;
    }
    units = units * 10 + static_cast<unsigned>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) units *= 10;
  return units;
}

int significantDigits(std::string_view text) {
  size_t first = text.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  int count = 0;
  const size_t point = text.find('.');
  // Zeros at the end of the whole part count: a text with a fraction cannot drop them.
  const size_t last = point == std::string_view::npos ? text.find_last_not_of('0') : text.size() - 1;
  for (size_t i = first; i <= last; ++i) count += digit(text[i]) ? 1 : 0;
  return count;
}

/// The magnitude |k| of the rule cut to fifteen significant digits, halves away from zero.
std::uint64_t roundedToFifteenDigits(std::uint64_t units) {
  if (units < kSixteenDigits) return units;
  std::uint64_t divisor = 1;
  for (std::uint64_t rest = units; rest >= kSixteenDigits; rest /= 10) divisor *= 10;
  return (units / divisor + (units % divisor >= divisor / 2 ? 1 : 0)) * divisor;
}

void checkCoordinate(double x, std::string_view input) {
  const bool inRange = std::fabs(x) <= 922337203685477.5;
  std::string text;
  try {
    text = vorerudiv::FloatToLDraw(x);
  } catch (const vorerudiv::Error& error) {
    require(!inRange, "a number within range raised", input);
    require(std::string_view(error.what()) == "Invalid floating point operation",
            "a number out of range raised "
            "another message",
            error.what());
    return;
  }
  require(inRange, "a number out of range was written", input);
  require(hasCoordinateForm(text), "the text is not of the coordinate form", text);
  require(text.find_first_of("eE+,") == std::string::npos, "the text carries an exponent, a sign or a comma", text);
  require(significantDigits(text) <= 15, "the text carries more than fifteen significant digits", text);

  const double zeroed = (x > -0.0001 && x < 0.0001) ? 0.0 : x;
  const long double k = std::rint(static_cast<long double>(zeroed) * 10000.0L);
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(k));
  const std::uint64_t units = roundedToFifteenDigits(magnitude);
  require(unitsOf(text) == units, "the text's value is not k / 10000 cut to fifteen digits", text);
  require(text.starts_with('-') == (k < 0 && units != 0), "the text's sign differs from k's", text);

  const std::string again = vorerudiv::FloatToLDraw(vorerudiv::readNumber(text));
  require(again == text, "writing the text's own value gives another text", text + " / " + again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data, sizeof bits);
    checkCoordinate(bits, input);
  }
  try {
    checkCoordinate(vorerudiv::readNumber(input), input);
  } catch (const vorerudiv::Error&) {
    // Not number text: the number harness holds the reader to its rules.
  }
  return 0;
}
