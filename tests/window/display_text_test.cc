/*
 * Checks how the bytes of a line become the text shown for it.
 */
#include "window/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vorerudiv {
namespace {

// The choice is made for the whole text: "\xc3\xbc\xfc" starts with a valid UTF-8 pair, but the
// stray last byte turns all three bytes into Latin-1 characters.
TEST(DisplayText, Utf8WhereValidLatin1Otherwise) {
  struct Row {
    const char* name;
    std::string bytes;
    QString shown;
  };
  // The byte-order mark's literal is split because a hex escape would otherwise swallow the "0"
  // after it.
  const Row rows[] = {
      {"ascii", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat", QStringLiteral("1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat")},
      {"utf8", "0 Gr\xc3\xbcn", QString::fromUtf8("0 Gr\xc3\xbcn")},
      {"latin1", "0 Gr\xfcn", QString::fromLatin1("0 Gr\xfcn")},
      {"truncated utf8 at the end", "0 Gr\xc3", QString::fromLatin1("0 Gr\xc3")},
      {"utf8 then a stray byte", "\xc3\xbc\xfc", QString::fromLatin1("\xc3\xbc\xfc")},
      {"byte-order mark kept",
       "\xef\xbb\xbf"
       "0 x",
       QChar(0xfeff) + QStringLiteral("0 x")},
      {"empty", "", QString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(displayText(row.bytes), row.shown);
  }
}

}  // namespace
}  // namespace vorerudiv
