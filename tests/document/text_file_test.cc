/*
 * Checks the pair that turns file bytes into lines and back: splitTextLines accepts CR, LF and CR
 * LF and stops at a NUL, while joinTextLines puts CR LF after each line it is given.
 */
#include "document/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorerudiv {
namespace {

using Lines = std::vector<std::string_view>;

TEST(TextFile, SplitsAtEveryKindOfBreak) {
  using namespace std::string_literals;
  struct Row {
    const char* name;
    // A std::string, filled from s literals where a NUL occurs, because a plain literal would be
    // cut at the NUL.
    std::string bytes;
    Lines lines;
  };
  const Row rows[] = {
      {"empty file", "", {}},
      {"last line without break", "a\r\nb", {"a", "b"}},
      {"final break adds no line", "a\r\nb\r\n", {"a", "b"}},
      {"two final breaks add one empty line", "a\r\n\r\n", {"a", ""}},
      {"LF alone", "a\nb\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR LF is one break", "a\r\nb", {"a", "b"}},
      {"NUL ends the content", "ab\0cd\r\nef"s, {"ab"}},
      {"NUL after a break adds no line", "ab\r\n\0cd"s, {"ab"}},
      {"NUL first gives no lines", "\0ab"s, {}},
      {"byte order mark stays",
       "\xEF\xBB\xBF"
       "0 x\r\n",
       {"\xEF\xBB\xBF"
        "0 x"}},
      {"tabs and blanks kept", " \tx \r\n", {" \tx "}},
      {"break alone", "\n", {""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(splitTextLines(row.bytes), row.lines);
  }
}

TEST(TextFile, JoinsWithCrLfAfterEveryLine) {
  const Lines lines = {"a", "", "b"};
  EXPECT_EQ(joinTextLines(lines.size(), [&](size_t i) { return lines[i]; }), "a\r\n\r\nb\r\n");
  EXPECT_EQ(joinTextLines(0, [&](size_t i) { return lines[i]; }), "");
}

// Holds only for content whose last line ends in CR LF too; "a" without a break would come back as
// "a\r\n".
TEST(TextFile, CrLfFilesRoundTripByteForByte) {
  const std::string bytes = "0 Untitled\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n\r\n";
  // The lines are views into bytes, which must therefore outlive them and stay unchanged.
  const Lines lines = splitTextLines(bytes);
  EXPECT_EQ(joinTextLines(lines.size(), [&](size_t i) { return lines[i]; }), bytes);
}

}  // namespace
}  // namespace vorerudiv
