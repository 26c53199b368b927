/*
 * Checks that a Document keeps its lines and their check marks together through loading,
 * replacing, appending and clearing, and that its file round trip normalises line breaks. The
 * tests that touch files use a real temporary directory.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include "platform/local_file_system.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

TEST(Document, CheckMarksFollowTheirLines) {
  Document document;
  document.loadFromBytes("a\r\nb\r\n");
  ASSERT_EQ(document.count(), 2u);
  EXPECT_FALSE(document.checked(0));
  document.setChecked(1, true);
  // Replacing the text keeps the mark, whereas a fresh load below starts with every line unmarked.
  document.replaceLine(1, "B");
  EXPECT_EQ(document.line(1), "B");
  EXPECT_TRUE(document.checked(1));
  document.appendLine("c");
  EXPECT_EQ(document.line(2), "c");
  EXPECT_FALSE(document.checked(2));
  EXPECT_EQ(document.line(0), "a");
  document.loadFromBytes("x");
  ASSERT_EQ(document.count(), 1u);
  EXPECT_FALSE(document.checked(0));
  document.clear();
  EXPECT_EQ(document.count(), 0u);
}

TEST(Document, ManyReplacedAndAppendedLinesStayIntact) {
  // Replaced texts must never move under the views that show them.
  Document document;
  document.loadFromBytes("0\r\n");
  for (int i = 0; i < 1000; ++i) {
    // Lengths vary from 1 to 42 characters, so both short and long strings are stored. Line i
    // lands at index i + 1; the last has 999 % 40 = 39 letters before its number.
    document.appendLine(std::string(static_cast<size_t>(i % 40), 'x') + std::to_string(i));
    document.replaceLine(0, "line " + std::to_string(i));
  }
  EXPECT_EQ(document.line(0), "line 999");
  EXPECT_EQ(document.line(1), "0");
  EXPECT_EQ(document.line(1000), std::string(39, 'x') + "999");
}

TEST(Document, SavesWhatItLoadedWithCrLf) {
  testing::TempDir dir;
  dir.write("lf.ldr", "a\nb");
  LocalFileSystem fs;
  Document document;
  document.loadFromFile(fs, dir.file("lf.ldr"));
  document.saveToFile(fs, dir.file("out.ldr"));
  // The last line had no break in the source and gains one here.
  EXPECT_EQ(dir.read("out.ldr"), "a\r\nb\r\n");
  document.clear();
  document.saveToFile(fs, dir.file("empty.ldr"));
  EXPECT_TRUE(dir.exists("empty.ldr"));
  EXPECT_EQ(dir.read("empty.ldr"), "");
}

TEST(Document, AFailedLoadKeepsTheDocument) {
  testing::TempDir dir;
  LocalFileSystem fs;
  Document document;
  document.loadFromBytes("kept");
  document.setChecked(0, true);
  // The file is read before the old content is given up, so the exception leaves text and marks
  // intact.
  EXPECT_THROW(document.loadFromFile(fs, dir.file("missing.ldr")), std::exception);
  ASSERT_EQ(document.count(), 1u);
  EXPECT_EQ(document.line(0), "kept");
  EXPECT_TRUE(document.checked(0));
}

}  // namespace
}  // namespace vorerudiv
