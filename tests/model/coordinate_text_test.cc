/*
 * Pins down the text a double gets as an LDraw coordinate. The text tables go through expectTexts,
 * which reads each decimal string with readNumber and writes it with FloatToLDraw; the later tests
 * pass doubles directly and also call toCoordinate and appendCoordinateText. Together the rows fix
 * a zero band below 0.0001, at most four decimals, at most fifteen significant digits and an error
 * outside the range. A row's name goes into the trace, so a failure tells which case broke.
 */
#include "model/coordinate_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/number_text.h"
#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;

struct TextRow {
  const char* name;
  const char* read;
  const char* written;
};

// EXPECT_EQ lets the remaining rows run after a mismatch.
void expectTexts(const TextRow* begin, const TextRow* end) {
  for (const TextRow* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->name);
    EXPECT_EQ(FloatToLDraw(readNumber(row->read)), row->written) << "read " << row->read;
  }
}

// The zero band comes before rounding: 0.00009 would round to 0.0001 but gives 0. Ties are judged
// on the double, not on the typed digits: 0.03125 is exact, so its 312.5 units go to the even 312,
// while 0.00025 is stored slightly above its half and goes to 3.
TEST(CoordinateText, WritesTheDocumentedExamples) {
  const TextRow rows[] = {
      {"zero", "0", "0"},
      {"small negative in the zero band", "-0.00004", "0"},
      {"small positive in the zero band", "0.00009", "0"},
      {"lower band limit stays", "0.0001", "0.0001"},
      {"negative band limit stays", "-0.0001", "-0.0001"},
      {"just below a half unit", "0.00015", "0.0001"},
      {"extended product rounds up", "0.00025", "0.0003"},
      {"extended product rounds down", "0.00095", "0.0009"},
      {"exact half to even down", "0.03125", "0.0312"},
      {"exact half to even up", "0.09375", "0.0938"},
      {"one", "1", "1"},
      {"negative whole", "-24", "-24"},
      {"one decimal", "1.5", "1.5"},
      {"negative fraction", "-0.5", "-0.5"},
      {"trailing zeros dropped", "10.000", "10"},
      {"four decimals", "3.14159265", "3.1416"},
      {"carry into the integer", "0.99995", "1"},
      {"large with decimals", "123456.789", "123456.789"},
      {"million", "1000000", "1000000"},
      {"sixteen digits cut to fifteen", "123456789012.3456", "123456789012.346"},
      {"largest accepted magnitude", "922337203685477.5", "922337203685478"},
  };
  expectTexts(std::begin(rows), std::end(rows));
}

// Two tie rules meet here. At the fourth decimal an exact half goes to even, 0.15625 to 0.1562; at
// the sixteenth digit it goes away from zero, 123456789012.3465 to .347 where even would give
// .346. A cut can also leave zeros, which are dropped, or carry into a new digit, as
// 99999999999999.99 shows.
TEST(CoordinateText, RoundsOnBothSidesOfEachBoundary) {
  const TextRow rows[] = {
      {"negative zero", "-0", "0"},
      {"negative band edge", "-0.00009", "0"},
      {"negative below half a unit", "-0.00015", "-0.0001"},
      {"negative extended product", "-0.00025", "-0.0003"},
      {"negative exact half to even", "-0.03125", "-0.0312"},
      {"negative exact half to even up", "-0.09375", "-0.0938"},
      {"double just above a half", "0.00125", "0.0013"},
      {"another exact half to even down", "0.15625", "0.1562"},
      {"another negative exact half to even up", "-0.21875", "-0.2188"},
      {"no exponent for large", "1e14", "100000000000000"},
      {"fifteen digits kept", "12345678901.2345", "12345678901.2345"},
      {"half away from zero in the sixteenth digit", "123456789012.3465", "123456789012.347"},
      {"negative half away from zero", "-123456789012.3465", "-123456789012.347"},
      {"dropped digit below half", "123456789012.3454", "123456789012.345"},
      {"sixteenth digit after zeros", "100000000000.0001", "100000000000"},
      {"cut carries into a new digit", "99999999999999.99", "100000000000000"},
      {"negative largest accepted", "-922337203685477.5", "-922337203685478"},
  };
  expectTexts(std::begin(rows), std::end(rows));
}

// Whole numbers take a short way to their text; on both sides of where it ends they must come
// out as any other number does.
TEST(CoordinateText, WholeNumbersAreWrittenAsThemselves) {
  const TextRow rows[] = {
      {"largest whole of the short way", "99999999999", "99999999999"},
      {"its negative", "-99999999999", "-99999999999"},
      {"first whole past it", "100000000000", "100000000000"},
      {"its negative", "-100000000000", "-100000000000"},
      {"next whole past it", "100000000001", "100000000001"},
      {"whole written with decimals", "-48.000", "-48"},
      {"whole of fifteen digits", "123456789012345", "123456789012345"},
      {"half below the short way's end", "99999999999.5", "99999999999.5"},
  };
  expectTexts(std::begin(rows), std::end(rows));
  for (int n = -2000; n <= 2000; ++n) EXPECT_EQ(FloatToLDraw(n), std::to_string(n));
  // As a double -0.0 keeps a sign bit; the coordinate must drop it, or equal texts could have
  // unequal coordinates.
  EXPECT_EQ(toCoordinate(-0.0), toCoordinate(0.0));
  EXPECT_FALSE(toCoordinate(-0.0).negative);
}

TEST(CoordinateText, ZeroBandUsesTheDoubleNearestOneTenThousandth) {
  const double limit = 0.0001;
  EXPECT_EQ(FloatToLDraw(limit), "0.0001");
  EXPECT_EQ(FloatToLDraw(-limit), "-0.0001");
  // One double nearer zero is already in the band, although four decimals would round it back up
  // to 0.0001.
  EXPECT_EQ(FloatToLDraw(std::nextafter(limit, 0.0)), "0");
  EXPECT_EQ(FloatToLDraw(std::nextafter(-limit, 0.0)), "0");
  EXPECT_EQ(FloatToLDraw(std::numeric_limits<double>::denorm_min()), "0");
  EXPECT_EQ(FloatToLDraw(-0.0), "0");
}

TEST(CoordinateText, RaisesBeyondTheSixtyFourBitRange) {
  // In units of 0.0001 this is 9223372036854775000, just within the signed 64-bit limit of
  // 9223372036854775807. Doubles here lie 0.125 apart, so the next one gives 9223372036854776250
  // and no longer fits.
  const double largest = 922337203685477.5;
  struct Row {
    const char* name;
    double x;
  };
  const Row rows[] = {
      {"1e20", 1e20},
      {"next double above the largest", std::nextafter(largest, 1e300)},
      {"negative next double", -std::nextafter(largest, 1e300)},
      {"largest double", std::numeric_limits<double>::max()},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"not a number", std::numeric_limits<double>::quiet_NaN()},
  };
  // NaN compares false with any limit, so a test for too large a value alone would let it pass.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { FloatToLDraw(row.x); }), "Invalid floating point operation");
    EXPECT_EQ(raisedMessage([&] { toCoordinate(row.x); }), "Invalid floating point operation");
  }
}

TEST(CoordinateText, EqualCoordinatesHaveEqualTexts) {
  // Pairs that differ as doubles but share a text, and neighbours that do not.
  struct Row {
    const char* name;
    double a;
    double b;
    bool same;
  };
  const Row rows[] = {
      {"zero band and zero", -0.00004, 0.0, true},
      {"negative zero and zero", -0.0, 0.0, true},
      {"cut to fifteen digits", 123456789012.3456, 123456789012.346, true},
      {"rounded to four decimals", 3.14159265, 3.1416, true},
      {"sign matters", -0.5, 0.5, false},
      {"last decimal matters", 0.0001, 0.0002, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Comparing coordinates must agree with comparing texts, so both are held to the same flag.
    EXPECT_EQ(toCoordinate(row.a) == toCoordinate(row.b), row.same);
    EXPECT_EQ(FloatToLDraw(row.a) == FloatToLDraw(row.b), row.same);
  }
}

TEST(CoordinateText, AppendsToWhatIsAlreadyThere) {
  std::string text = "T ";
  // Appending adds no separator; the caller puts the space in.
  appendCoordinateText(text, toCoordinate(-8.25));
  text.push_back(' ');
  appendCoordinateText(text, toCoordinate(0.0));
  EXPECT_EQ(text, "T -8.25 0");
}

}  // namespace
}  // namespace vorerudiv
