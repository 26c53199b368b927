/*
 * Checks how a text line is cut into fifteen fields, how a single field is fetched by its number,
 * how the line's type is told from its first visible byte, and which file names count as box
 * names. The split is tested twice over the same rows, once as a whole through splitFields and
 * once field by field through ldExtractFromLine, so the two must agree. Only a space ends a field;
 * other blank bytes matter just at the start and end of the line and after a space.
 */
#include "model/line_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorerudiv {
namespace {

// Copies the fields into owned strings, which compare directly with the expected vector and print
// readably on a mismatch.
std::vector<std::string> fieldsOf(std::string_view line) {
  const LineFields fields = splitFields(line);
  return {fields.begin(), fields.end()};
}

// The split yields kFieldCount entries however short the line is, so a row lists just its leading
// texts and the rest are expected empty: {"3", "1", "2"} grows by twelve empty strings.
std::vector<std::string> padded(std::vector<std::string> fields) {
  fields.resize(kFieldCount);
  return fields;
}

TEST(LineFields, SplitsAtSpacesAndTrimsBlanksAfterEachSpace) {
  struct Row {
    const char* name;
    std::string line;
    std::vector<std::string> fields;
  };
  // A blank after a space is skipped, but one before a space belongs to the field: "1 \t16" gives
  // "1" and "16", whereas "1 16\t 0" keeps "16\t". An octal escape ends after three digits, so
  // "\2401" is the byte 0240 followed by the character 1.
  const Row rows[] = {
      {"placement with leading spaces",
       "  1 16 10 -24 30 1 0 0 0 1 0 0 0 1 3001.dat",
       {"1", "16", "10", "-24", "30", "1", "0", "0", "0", "1", "0", "0", "0", "1", "3001.dat"}},
      {"empty line", "", {}},
      {"blanks only", " \t\r\n\x01 ", {}},
      {"comment", "0 // comment text", {"0", "//", "comment", "text"}},
      {"name with a space is cut",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 my part.dat",
       {"1", "16", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "my"}},
      {"sixteen fields keep fifteen",
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat extra",
       {"1", "16", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "3001.dat"}},
      {"leading tab", "\t3 1 2", {"3", "1", "2"}},
      {"run of spaces is one separator", "1    16", {"1", "16"}},
      {"blank after a space is dropped", "1 \t16", {"1", "16"}},
      {"tab alone does not separate", "1\t16", {"1\t16"}},
      {"blank before a space stays", "1 16\t 0", {"1", "16\t", "0"}},
      {"trailing blanks are trimmed", "1 16 \t\r", {"1", "16"}},
      {"high bytes are not blanks", "\2401 \377", {"\2401", "\377"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> expected = padded(row.fields);
    EXPECT_EQ(fieldsOf(row.line), expected);
    for (int field = 1; field <= static_cast<int>(kFieldCount); ++field) {
      // Field numbers count from 1 and the vector from 0, hence the shift by one.
      EXPECT_EQ(ldExtractFromLine(row.line, field), expected[field - 1]) << "field " << field;
    }
  }
}

TEST(LineFields, FieldNumbersOutsideOneToFifteenGiveEmptyText) {
  // The line holds seventeen words, so 16 and 17 would name real text if the limit of fifteen were
  // not applied.
  const std::string line = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat extra more";
  EXPECT_EQ(ldExtractFromLine(line, 0), "");
  EXPECT_EQ(ldExtractFromLine(line, -1), "");
  EXPECT_EQ(ldExtractFromLine(line, 16), "");
  EXPECT_EQ(ldExtractFromLine(line, 17), "");
}

TEST(LineFields, LineTypeComesFromTheFirstNonBlankByte) {
  struct Row {
    const char* name;
    std::string line;
    int type;
  };
  // Just one byte decides: 0 to 5 gives that number and the other first bytes here give -1, so "12
  // 0" has type 1. The row with a NUL passes a length of 2, since a string built from the bare
  // literal would end at the NUL and be empty.
  const Row rows[] = {
      {"empty", "", -1},
      {"blanks only", " \t ", -1},
      {"comment", "0 // comment text", 0},
      {"placement", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", 1},
      {"line", "2 24 0 0 0 1 1 1", 2},
      {"triangle after tab", "\t3 16 0 0 0", 3},
      {"quad", "4", 4},
      {"optional line", "5 24", 5},
      {"first field not parsed", "12 0", 1},
      {"letter after digit", "1x", 1},
      {"six", "6 0", -1},
      {"minus", "-1", -1},
      {"hash", "# 1", -1},
      {"NUL is blank", std::string("\0002", 2), 2},
      {"high byte is not blank", "\2401", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ldLineType(row.line), row.type);
  }
}

TEST(LineFields, BoxNamesStartWithBAndBackslashInEitherCase) {
  struct Row {
    const char* name;
    const char* fileName;
    bool box;
  };
  const Row rows[] = {
      {"full box", "B\\3001.dat", true},
      {"lower case", "b\\3001.dat", true},
      {"stud box", "B\\T3001.dat", true},
      {"bottom box", "B\\B3001.dat", true},
      {"lower case stud box", "b\\t3001.dat", true},
      {"exactly the prefix", "B\\", true},
      {"empty", "", false},
      {"one letter", "B", false},
      {"forward slash", "B/3001.dat", false},
      {"leading space", " B\\3001.dat", false},
      {"plain part", "3001.dat", false},
      {"other letter", "T\\3001.dat", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isBox(row.fileName), row.box);
  }
}

}  // namespace
}  // namespace vorerudiv
