/*
 * Checks ldLineUpdate, which takes a line apart, replaces one field and writes the line anew.
 * Fields 3 to 14 are read as numbers and written back as short coordinate text, fields 2 and 15
 * are copied as they stand, and the result starts with 1 whatever field 1 held. Reading is
 * finished before writing starts, and this order decides which error is raised when several fields
 * are bad. The first table holds the rebuilt lines, the second the error messages.
 */
#include "model/line_update.h"

#include <gtest/gtest.h>

#include <string>

#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;

TEST(LineUpdate, RebuildsTheLineInNormalForm) {
  struct Row {
    const char* name;
    std::string line;
    // Counted from 1. The values 0 and 16 match no field, so the new text is ignored, yet the line
    // is still brought into normal form: 1.50 becomes 1.5 and double spaces become single.
    int field;
    std::string newText;
    std::string result;
  };
  // A space is written in front of field 15 even when that field is empty, which is why two
  // results end with a space; trimming them would break the expected form. Numbers are rounded to
  // four decimals, so 3.14159265 becomes 3.1416 and 0.00004 becomes 0, and a negative value that
  // rounds to zero loses its sign.
  const Row rows[] = {
      {"box name replaces the file name", "1 16 0.00004 -8.0 20.000 1 0 0 0 1 0 0 0 1 3001.dat", 15, "B\\3001.dat",
       "1 16 0 -8 20 1 0 0 0 1 0 0 0 1 B\\3001.dat"},
      {"own file name gives the normal form", "  1 16 10.0 -24 30 1 0 0 0 1 0 0 0 1 3001.dat", 15, "3001.dat",
       "1 16 10 -24 30 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"fourteen fields end with a space", "1 16 0 0 0 1 0 0 0 1 0 0 0 1", 2, "4", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 "},
      {"empty new file name ends with a space", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat", 15, "",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 "},
      {"field after the file name is lost", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat extra", 15, "3001.dat",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"field zero replaces nothing", "1  16 1.50 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 0, "x",
       "1 16 1.5 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"field sixteen replaces nothing", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 16, "x",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"field one is not read", "2 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 1, "7",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"number field takes the new number", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 3, " 2.50e1",
       "1 16 25 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"last number field", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 14, "-1",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 -1 3001.dat"},
      {"colour text is copied unparsed", "1 0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 15, "3001.dat",
       "1 0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"blank that ended the colour stays", "1 16\t 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 15, "3001.dat",
       "1 16\t 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"},
      {"name cut at its space", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 my part.dat", 2, "16", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 my"},
      {"matrix numbers become coordinate text",
       "1 16 1e3 -0.00005 3.14159265 0.70710678 0 -0.70710678 0 1 0 0.70710678 0 0.70710678 "
       "3001.dat",
       15, "B\\T3001.dat", "1 16 1000 0 3.1416 0.7071 0 -0.7071 0 1 0 0.7071 0 0.7071 B\\T3001.dat"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ldLineUpdate(row.line, row.field, row.newText), row.result);
  }
}

TEST(LineUpdate, RaisesForTheFirstBadNumberInFieldOrder) {
  struct Row {
    const char* name;
    std::string line;
    int field;
    std::string newText;
    std::string message;
  };
  // Fields 3 to 14 are read in order, then the new text, and after that the numbers are formatted.
  // With 1e20 in field 3 and abc in field 8, abc is reported, because 1e20 reads without trouble
  // and fails only when written. The old content of a replaced field is read as well, so "old" in
  // field 3 raises although 5 would take its place.
  const Row rows[] = {
      {"matrix field is not a number", "1 16 0 0 0 1 0 abc 0 1 0 0 0 1 3001.dat", 15, "x",
       "'abc' is not a valid floating point value"},
      {"thirteen fields leave an empty number", "1 16 0 0 0 1 0 0 0 1 0 0 0", 15, "x",
       "'' is not a valid floating point value"},
      {"too large for coordinate text", "1 16 1e20 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 15, "x",
       "Invalid floating point operation"},
      {"beyond the double range", "1 16 1e400 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 15, "x", "Floating point overflow"},
      {"all fields are read before any is written", "1 16 1e20 0 0 1 0 abc 0 1 0 0 0 1 3001.dat", 15, "x",
       "'abc' is not a valid floating point value"},
      {"earlier field raises first", "1 16 0 0 0 1 0 abc 0 1 0 def 0 1 3001.dat", 15, "x",
       "'abc' is not a valid floating point value"},
      {"replaced field must itself be a number", "1 16 old 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 3, "5",
       "'old' is not a valid floating point value"},
      {"new text is read after the old fields", "1 16 0 0 0 1 0 0 0 1 0 0 0 bad 3001.dat", 3, "new",
       "'bad' is not a valid floating point value"},
      {"bad new number", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 3, "1,5",
       "'1,5' is not a valid floating point value"},
      {"new number too large for coordinate text", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 5, "1e16",
       "Invalid floating point operation"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { ldLineUpdate(row.line, row.field, row.newText); }), row.message);
  }
}

TEST(LineUpdate, NormalFormCarriesNoExponentSignOrComma) {
  // Each of the three coordinates carries something the output must drop: 1e-3 comes out as 0.001,
  // -1.5E+2 as -150 and +2 as 2.
  const std::string result = ldLineUpdate("1 16 1e-3 -1.5E+2 +2 1 0 0 0 1 0 0 0 1 3001.dat", 15, "3001.dat");
  EXPECT_EQ(result, "1 16 0.001 -150 2 1 0 0 0 1 0 0 0 1 3001.dat");
}

}  // namespace
}  // namespace vorerudiv
