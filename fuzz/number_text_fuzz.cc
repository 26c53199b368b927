// Number text against the C library: the accepted forms are checked by a scanner of their own,
// and every accepted text must carry the value that strtold gives, rounded once more to a double.
#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "platform/error.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

/// What the rules say of a text: accepted or not, and the number part without its spaces.
struct Expected {
  bool accepted = false;
  bool mantissaDigits = false;  ///< a digit before the exponent; "." alone reads as zero
  bool negative = false;
  std::string number;
};

bool digit(char c) { return c >= '0' && c <= '9'; }

Expected expectedOf(std::string_view text) {
  Expected expected;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) expected.negative = text[i++] == '-';
  const size_t mantissaBegin = i;
  for (; i < text.size() && digit(text[i]); ++i) expected.mantissaDigits = true;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && digit(text[i]); ++i) expected.mantissaDigits = true;
  }
  if (i == mantissaBegin) return expected;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (long value = 0; i < text.size() && digit(text[i]) && value < 500; ++i) value = value * 10 + (text[i] - '0');
  }
  const size_t end = i;
  while (i < text.size() && text[i] == ' ') ++i;
  expected.accepted = i == text.size();
  expected.number = std::string(text.substr(begin, end - begin));
  return expected;
}

long double libraryValue(const Expected& expected, bool& outOfRange) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  outOfRange = false;
  if (!expected.mantissaDigits) return expected.negative ? -0.0L : 0.0L;
  errno = 0;
  const long double value = strtold_l(expected.number.c_str(), nullptr, cLocale);
  outOfRange = std::isinf(value);
  return value;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A comma as the decimal mark, where the machine has such a locale: the reader must not care.
  setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Expected expected = expectedOf(text);
  bool outOfRange = false;
  const long double extended = expected.accepted ? libraryValue(expected, outOfRange) : 0.0L;
  const bool doubleOverflow = expected.accepted && !outOfRange && std::isinf(static_cast<double>(extended));
  try {
    const double value = vorerudiv::readNumber(text);
    require(expected.accepted && !outOfRange && !doubleOverflow, "a text outside the rules was read", text);
    require(sameBits(value, static_cast<double>(extended)), "the value differs from strtold's rounded to double", text);
  } catch (const vorerudiv::Error& error) {
    const std::string message = error.what();
    if (doubleOverflow) {
      require(message == "Floating point overflow", "a number beyond the double range raised another error", text);
    } else {
      require(!expected.accepted || outOfRange, "a text of the rules was refused", text);
      require(vorerudiv::fuzzing::isConversionMessage(message, text, "floating point"),
              "a refused text raised another message", message);
    }
  }
  return 0;
}
