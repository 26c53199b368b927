/*
 * Reads the colour table of a shared LDraw library from disk and checks a fixed list of colour
 * numbers for transparency, skipping itself when that data is absent.
 */
#include "boxing/colour_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/local_file_system.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

// The transparent colours of the library's LDConfig.ldr, its Trans_ colours among them.
TEST(ColourTable, TheSharedLibrarysColoursWithAnAlphaAreTransparent) {
  const std::string shared = testing::sharedDataDir();
  if (shared.empty()) GTEST_SKIP() << "no shared LDraw data beside this checkout";
  LocalFileSystem fs;
  const ColourTable table = readColourTable(fs, shared + "/library\\");
  // 0x3123456 is an LDraw direct colour: the leading 3 marks it transparent and the other digits
  // hold its RGB value.
  const struct {
    std::int32_t colour;
    bool transparent;
  } rows[] = {{57, true}, {231, true}, {234, true}, {10375, true}, {32, true},  {47, true},
              {0, false}, {4, false},  {16, false}, {48, false},   {72, false}, {0x3123456, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.colour);
    EXPECT_EQ(table.isTransparent(row.colour), row.transparent);
  }
}

}  // namespace
}  // namespace vorerudiv
