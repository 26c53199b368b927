/*
 * Checks that text a shell would leave alone comes back bare, and other text in single quotes.
 */
#include "platform/shell_word.h"

#include <gtest/gtest.h>

namespace vorerudiv {
namespace {

// Single quotes cannot contain one, so it's closes them, adds an escaped quote and reopens. Empty
// text becomes '' to remain a word.
TEST(ShellWord, QuotedOnlyWhenTheShellWouldChangeIt) {
  struct Row {
    const char* name;
    std::string text;
    std::string word;
  };
  const Row rows[] = {
      {"plain path", "/usr/share/ldraw", "/usr/share/ldraw"},
      {"relative with dots", "../lib-2.0/x_y", "../lib-2.0/x_y"},
      {"space", "/home/me/my ldraw", "'/home/me/my ldraw'"},
      {"single quote", "it's", "'it'\\''s'"},
      {"dollar and star", "$HOME/*", "'$HOME/*'"},
      {"backslash", "C:\\LDraw", "'C:\\LDraw'"},
      {"empty", "", "''"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(shellWord(row.text), row.word);
  }
}

}  // namespace
}  // namespace vorerudiv
