/*
 * Feeds argument lists to CommonOptions one argument at a time and checks the kind given to each
 * and the help and version flags left at the end. The object remembers a "--", after which
 * arguments are operands, so they must be read in order.
 */
#include "platform/common_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorerudiv {
namespace {

using Kind = CommonOptions::Kind;

TEST(CommonOptions, SortsEachArgumentInTurn) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<Kind> kinds;
    bool help, version;
  };
  // The first "--" is itself Common, but a second one is already an Operand. Matching is
  // case-sensitive, so "--HELP" is Other.
  const Row rows[] = {
      {"operands", {"car.ldr", "", "x-"}, {Kind::Operand, Kind::Operand, Kind::Operand}, false, false},
      {"help, long and short", {"--help", "-h"}, {Kind::Common, Kind::Common}, true, false},
      {"version", {"--version"}, {Kind::Common}, false, true},
      {"the program's own options",
       {"--ldraw", "-", "---", "--HELP"},
       {Kind::Other, Kind::Other, Kind::Other, Kind::Other},
       false,
       false},
      {"all after -- are operands",
       {"--", "--help", "--", "-x"},
       {Kind::Common, Kind::Operand, Kind::Operand, Kind::Operand},
       false,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a fresh object, or flags and a seen "--" would carry over.
    CommonOptions common;
    std::vector<Kind> kinds;
    for (const std::string& argument : row.arguments) kinds.push_back(common.read(argument));
    EXPECT_EQ(kinds, row.kinds);
    EXPECT_EQ(common.help, row.help);
    EXPECT_EQ(common.version, row.version);
  }
}

}  // namespace
}  // namespace vorerudiv
