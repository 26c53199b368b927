/*
 * Pins down how readNumber turns text into a double: the grammar it takes, the limit on exponent
 * digits, the ends of the range, the rounding, and the errors for everything else. Results are
 * compared bit by bit through expectValues. Rounding happens in two steps, first to extended
 * precision and then to double, so some expected values differ from the nearest double. The last
 * test compares random texts with the C library's long double conversion, narrowed in the same
 * way.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;

// Comparing bits tells -0.0 from 0.0, which == treats as equal, and leaves no tolerance for an
// error in the last place.
std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

struct ValueRow {
  const char* name;
  const char* text;
  double value;
};

// Takes a half-open range, so tables of different lengths can share one loop.
void expectValues(const ValueRow* begin, const ValueRow* end) {
  for (const ValueRow* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->name);
    // A mismatch prints as two 64-bit integers, so the text and the number read from it are added
    // to make the failure readable.
    EXPECT_EQ(bitsOf(readNumber(row->text)), bitsOf(row->value)) << row->text << " read as " << readNumber(row->text);
  }
}

TEST(NumberText, AcceptsTheDecimalGrammar) {
  // Digits may be missing on either side of the point, and a lone point is 0; an exponent mark
  // without digits counts as exponent 0, so "1e+" is 1. The scale rows straddle 10^27, the largest
  // power of ten that a 64-bit significand holds exactly: its odd factor 5^27 needs 63 bits, while
  // 5^28 needs 66.
  const ValueRow rows[] = {
      {"plus sign", "+1.5", 1.5},
      {"leading space", " 2", 2},
      {"trailing space", "2 ", 2},
      {"spaces around", "   -2.25   ", -2.25},
      {"upper-case exponent", "1E3", 1000},
      {"signed exponent", "2.5e+2", 250},
      {"negative exponent", "25e-1", 2.5},
      {"point alone", ".", 0},
      {"minus point alone is negative zero", "-.", -0.0},
      {"minus zero", "-0", -0.0},
      {"no fraction digits", "5.", 5},
      {"no integer digits", ".5", 0.5},
      {"exponent without digits", "1e", 1},
      {"exponent sign without digits", "1e+", 1},
      {"exponent minus without digits", "1e-", 1},
      {"point with exponent", ".e5", 0},
      {"leading zeros", "000000000000000000000000000000000000001.5", 1.5},
      {"trailing zeros", "2.500000000000000000000000000000000000000", 2.5},
      {"long integer with zeros", "1000000000000000000000000000000", 1e30},
      {"one tenth", "0.1", 0.1},
      {"typical coordinate", "-24.0625", -24.0625},
      {"nineteen digits", "1234567890123456789", 1234567890123456789.0},
      {"largest exact scale", "1e27", 1e27},
      {"smallest exact scale", "1e-27", 1e-27},
      {"past the exact scale", "1e28", 1e28},
      {"zero with huge exponent", "0e4999", 0},
  };
  expectValues(std::begin(rows), std::end(rows));
}

TEST(NumberText, ExponentDigitsStopOnceTheValueReachesFiveHundred) {
  // Leading zeros keep the exponent's value at 0 and so never trigger the stop. In 1e-4999 the
  // value after three digits is 499, still under 500, so the fourth digit is taken too and the
  // number underflows to zero.
  const ValueRow rows[] = {
      {"leading exponent zeros", "1e0005", 1e5},
      {"negative leading zeros", "1e-0005", 1e-5},
      {"many leading zeros", "1e0000000000000000000000001", 10},
      {"tiny underflows to zero", "1e-500", 0},
      {"below the extended range is zero", "1e-4999", 0},
      {"negative tiny is negative zero", "-1e-4999", -0.0},
  };
  expectValues(std::begin(rows), std::end(rows));

  // In 1e5000 the digits 5, 0, 0 already reach 500, so reading stops there and the last 0 is left
  // over, which makes the whole text invalid instead of an overflow. In 1e49999 it is the fifth
  // digit that remains.
  const char* const invalid[] = {"1e5000", "1e-5000", "1e49999", "1e5001"};
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_EQ(raisedMessage([&] { readNumber(text); }),
              std::string("'") + text + "' is not a valid floating point value");
  }
}

TEST(NumberText, RangeEndsOfADouble) {
  // Half the smallest subnormal, 2^-1075, is about 2.47032822920623272e-324. The text ending in
  // 327 lies just below it and gives 0, the one ending in 328 just above it and gives 2^-1074.
  const ValueRow rows[] = {
      {"1e308", "1e308", 1e308},
      {"minus 1e308", "-1e308", -1e308},
      {"largest double", "1.7976931348623157e308", DBL_MAX},
      {"rounds down to the largest double", "1.7976931348623158e308", DBL_MAX},
      {"smallest normal", "2.2250738585072014e-308", DBL_MIN},
      {"smallest subnormal", "4.9406564584124654e-324", 0x1p-1074},
      {"just below half the smallest subnormal", "2.4703282292062327e-324", 0},
      {"just above that half", "2.4703282292062328e-324", 0x1p-1074},
  };
  expectValues(std::begin(rows), std::end(rows));

  struct ErrorRow {
    const char* name;
    const char* text;
    const char* message;
  };
  // The message depends on where the value stops fitting. Up to the extended maximum, about
  // 1.1897e4932, the text converts and only the step to double overflows; beyond that the text
  // itself is reported as invalid. So 1.18e4932 and 1.19e4932 give different errors.
  const ErrorRow errors[] = {
      {"1e309", "1e309", "Floating point overflow"},
      {"minus 1e309", "-1e309", "Floating point overflow"},
      {"1e400", "1e400", "Floating point overflow"},
      {"past the largest double", "1.7976931348623159e308", "Floating point overflow"},
      {"exponent 500 taken whole", "1e500", "Floating point overflow"},
      {"near the extended maximum", "1.18e4932", "Floating point overflow"},
      {"beyond the extended range", "1.19e4932", "'1.19e4932' is not a valid floating point value"},
      {"far beyond the extended range", "1e4999", "'1e4999' is not a valid floating point value"},
  };
  for (const ErrorRow& row : errors) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { readNumber(row.text); }), row.message);
  }
}

// The value is rounded to the nearest extended first and only then to a double. These texts
// land, in extended precision, on (or next to) the midpoint of two doubles, so the second
// rounding differs from rounding the decimal value to a double directly.
TEST(NumberText, RoundsToExtendedThenToDouble) {
  // The first text is 2^66 + 172036. Extended values lie 8 apart there, so it is a tie between
  // 172032 and 172040 and goes to the even one, 172032. That is 10.5 steps of 16384, the spacing
  // of doubles, and the second tie goes to the even 10, the final hex digit a. Rounding directly
  // to a double would give 11.
  const ValueRow rows[] = {
      {"extended tie to even lands on a double midpoint", "73786976294838378500", 0x1.000000000000ap+66},
      {"extended rounding onto a double midpoint", "73786976294838345730", 0x1.0000000000008p+66},
      {"small fraction rounded down", "66668608198539850e-23", 0x1.65eca32cce194p-21},
      {"coordinate-sized value rounded down", "59947.89970582561", 0x1.d457cca63df20p+15},
      {"nineteen digits rounded up", "9401125300669970483e-26", 0x1.93c677402758ep-24},
      {"negative mirrors", "-59947.89970582561", -0x1.d457cca63df20p+15},
      {"long text just above the midpoint after one", "1.00000000000000011102230246251565404236316680908203126", 1.0},
  };
  expectValues(std::begin(rows), std::end(rows));
}

TEST(NumberText, RefusesEverythingElseNamingTheWholeText) {
  struct Row {
    const char* name;
    std::string text;
  };
  // Spaces are allowed only around the whole number, and no other blank byte is. Forms that strtod
  // would take, such as 0x10, INF and NAN, are refused too, so a text must be checked before the C
  // library sees it.
  const Row rows[] = {
      {"empty", ""},
      {"spaces only", "   "},
      {"comma", "1,5"},
      {"thousands separator", "1 000"},
      {"thousands comma", "1,000.5"},
      {"leading tab", "\t1"},
      {"trailing tab", "1\t"},
      {"trailing line feed", "1\n"},
      {"hexadecimal", "0x10"},
      {"infinity", "INF"},
      {"not a number", "NAN"},
      {"lower-case infinity", "inf"},
      {"second sign", "--1"},
      {"mixed signs", "+-1"},
      {"space after sign", "- 1"},
      {"sign alone", "-"},
      {"exponent without mantissa", "e5"},
      {"signed exponent without mantissa", "-e5"},
      {"second point", "1.2.3"},
      {"second exponent", "1e5e5"},
      {"two exponent signs", "1e+-5"},
      {"space before fraction", "1 .5"},
      {"space after point", "1. 5"},
      {"space in exponent", "1e 5"},
      {"letter", "abc"},
      {"trailing letter", "1.5f"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { readNumber(row.text); }), "'" + row.text + "' is not a valid floating point value");
  }
  EXPECT_EQ(raisedMessage([] { readNumber(" - 1"); }), "' - 1' is not a valid floating point value");
}

// The C library's conversion is correctly rounded; the exact path must give the same extended
// value for every text it takes, and texts it leaves to the library must be handed over whole.
TEST(NumberText, AgreesWithTheCorrectlyRoundedLibraryConversion) {
  // A separate "C" locale makes the point the decimal separator for strtold_l, whatever locale the
  // process runs in.
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  ASSERT_NE(cLocale, locale_t{});
  // A fixed seed repeats the same texts on every run. The engine's sequence is set by the C++
  // standard, and taking remainders avoids the library distributions, whose results may vary
  // between implementations.
  std::mt19937_64 random(20100101);
  for (int i = 0; i < 20000; ++i) {
    // One to 24 digits goes past the 19 that always fit a 64-bit integer, and exponents from -40
    // to 40 go past 10^27, so lengths and scales on both sides of these limits occur.
    const int digitCount = 1 + static_cast<int>(random() % 24);
    std::string digits;
    for (int d = 0; d < digitCount; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
    // The point may come before the first digit or after the last. Digits 123 with the point at 1
    // and exponent -5 give "1.23e-5".
    const int pointAt = static_cast<int>(random() % (digitCount + 1));
    const int exponent = static_cast<int>(random() % 81) - 40;
    std::string text = random() % 2 ? "-" : "";
    text.append(digits, 0, pointAt).append(".").append(digits, pointAt);
    text.append("e").append(std::to_string(exponent));
    // Narrowing the long double here repeats the two roundings; calling strtod instead would round
    // once and disagree on midpoint cases.
    const double expected = static_cast<double>(strtold_l(text.c_str(), nullptr, cLocale));
    ASSERT_EQ(bitsOf(readNumber(text)), bitsOf(expected)) << text;
  }
  freelocale(cLocale);
}

}  // namespace
}  // namespace vorerudiv
