/*
 * Pins down which texts readInteger turns into a 32-bit integer and which it refuses. One table
 * pairs texts with their values, the other lists texts that must raise an error, which
 * raisedMessage hands back as a string for comparison. Decimal texts must lie within the signed
 * range, while hexadecimal ones may fill all 32 bits and are then read as two's complement.
 */
#include "model/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;

TEST(IntegerText, ReadsDecimalAndHexadecimalForms) {
  struct Row {
    const char* name;
    const char* text;
    std::int32_t value;
  };
  // A hexadecimal text gives a bit pattern and the sign is applied afterwards: $FFFFFFFF is -1, so
  // -$FFFFFFFF is 1, while -$80000000 wraps back to -2147483648. That smallest value is spelled
  // -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Row rows[] = {
      {"decimal", "16", 16},
      {"plus sign", "+4", 4},
      {"leading space", " 4", 4},
      {"leading spaces", "   4", 4},
      {"minus", "-1", -1},
      {"dollar", "$2F", 47},
      {"lower x", "x2F", 47},
      {"upper X", "X2F", 47},
      {"0x", "0x2FF0000", 50266112},
      {"0X", "0X10", 16},
      {"lower-case digits", "$abcdef", 0xABCDEF},
      {"negated hexadecimal", "-0x10", -16},
      {"plus before prefix", "+$10", 16},
      {"leading zero is decimal", "010", 10},
      {"double zero", "00", 0},
      {"minus zero", "-0", 0},
      {"largest", "2147483647", 2147483647},
      {"smallest", "-2147483648", -2147483647 - 1},
      {"leading zeros before the largest", "0002147483647", 2147483647},
      {"all ones is minus one", "$FFFFFFFF", -1},
      {"sign bit", "$80000000", -2147483647 - 1},
      {"largest positive pattern", "$7FFFFFFF", 2147483647},
      {"hexadecimal leading zeros are free", "$000000000FFFFFFFF", -1},
      {"negated all ones", "-$FFFFFFFF", 1},
      {"negated sign bit wraps", "-$80000000", -2147483647 - 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(readInteger(row.text), row.value);
  }
}

TEST(IntegerText, RefusesEverythingElseNamingTheWholeText) {
  struct Row {
    const char* name;
    std::string text;
  };
  // Spaces may stand only in front of the sign or number, so " 4" is read but "4 " and "- 1" are
  // not. Nine significant hexadecimal digits are refused instead of being cut to the low 32 bits,
  // which would turn $100000000 into 0.
  const Row rows[] = {
      {"empty", ""},
      {"spaces only", "   "},
      {"sign alone", "-"},
      {"plus alone", "+"},
      {"dollar alone", "$"},
      {"0x alone", "0x"},
      {"x alone", "x"},
      {"minus and prefix", "-$"},
      {"second sign", "--1"},
      {"mixed signs", "+-1"},
      {"space after sign", "- 1"},
      {"trailing space", "4 "},
      {"spaces around", " 16 "},
      {"trailing tab", "16\t"},
      {"leading tab", "\t16"},
      {"fraction", "16.0"},
      {"exponent", "1e3"},
      {"letter after digits", "12a"},
      {"sign after prefix", "$-1"},
      {"space after prefix", "0x 1"},
      {"not a hexadecimal digit", "$G"},
      {"one past the largest", "2147483648"},
      {"one below the smallest", "-2147483649"},
      {"far too large", "99999999999999999999999"},
      {"nine hexadecimal digits", "$100000000"},
      {"nine digits all ones", "$1FFFFFFFF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { readInteger(row.text); }), "'" + row.text + "' is not a valid integer value");
  }
}

TEST(IntegerText, MessageQuotesTheTextAsGiven) {
  // The outer spaces must survive into the message, so it has to be built from the untouched
  // argument.
  EXPECT_EQ(raisedMessage([] { readInteger(" 16 "); }), "' 16 ' is not a valid integer value");
}

}  // namespace
}  // namespace vorerudiv
