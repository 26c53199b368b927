/*
 * Feeds sequences of progress calls to TerminalProgress and compares the exact bytes it writes,
 * control characters included. Each row gets its own stream and progress object, so no row sees
 * the line state another one left.
 */
#include "cli/terminal_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorerudiv {
namespace {

struct Call {
  const char* pass;
  size_t done, total;
};

TEST(TerminalProgress, OneLineRewrittenInPlaceAndWipedAtTheEnd) {
  struct Row {
    const char* name;
    std::vector<Call> calls;
    std::string shown;
  };
  const Row rows[] = {
      {"a long pass",
       {{"collecting", 0, 200}, {"collecting", 100, 200}, {"collecting", 200, 200}},
       "\r\x1b[Kvorerudiv-cli: collecting 0%\r\x1b[Kvorerudiv-cli: collecting 50%\r\x1b[K"},
      {"the same percentage is not written again",
       {{"collecting", 0, 1000}, {"collecting", 1, 1000}, {"collecting", 1000, 1000}},
       "\r\x1b[Kvorerudiv-cli: collecting 0%\r\x1b[K"},
      {"the next pass starts its own line",
       {{"one", 0, 200}, {"one", 200, 200}, {"two", 0, 200}, {"two", 200, 200}},
       "\r\x1b[Kvorerudiv-cli: one 0%\r\x1b[K\r\x1b[Kvorerudiv-cli: two 0%\r\x1b[K"},
      {"a short pass shows nothing", {{"collecting", 0, 100}, {"collecting", 100, 100}}, ""},
      {"an end without a start wipes nothing", {{"collecting", 200, 200}}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::ostringstream terminal;
    // With 100 as the second argument, a pass of 100 in total stays silent and one of 200 is
    // shown. A step from 0 to 1 of 1000 is still 0%, so it writes nothing.
    TerminalProgress progress(terminal, 100);
    for (const Call& call : row.calls) progress.progressed(call.pass, call.done, call.total);
    EXPECT_EQ(terminal.str(), row.shown);
  }
}

}  // namespace
}  // namespace vorerudiv
