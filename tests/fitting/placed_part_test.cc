/*
 * Writes small part libraries into a temporary directory, expands parts from them with placePart
 * and checks the resulting tree of nodes. Each node holds its file's own shapes, already in the
 * frame of the whole part, and one child for each sub-file line. The later tests cover parts that
 * cannot be expanded, whose messages errorOf collects, and one PartLibrary used by many threads at
 * once.
 */
#include "fitting/placed_part.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "fitting/part_library.h"
#include "platform/error.h"
#include "platform/local_file_system.h"
#include "support/raised_message.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::crlf;
using testing::TempDir;

std::string errorOf(PartLibrary& library, const std::string& name) {
  return testing::raisedMessage([&] { placePart(library, name); });
}

TEST(PlacedPart, SubFilesAreCarriedIntoThePartFrameWithTheirColours) {
  TempDir dir;
  testing::writePrimitives(dir);
  // The sub-file is moved by (100, 0, 50) and turned a quarter; its own sub-file moves again.
  dir.write("lib/parts/a.dat",
            crlf("0 A\n1 16 100 0 50 0 0 1 0 1 0 -1 0 0 s\\b.dat\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 s\\c.dat\n"
                 "1 16 0 -8 0 1 0 0 0 1 0 0 0 1 stud.dat\n"));
  dir.write("lib/parts/s/b.dat", crlf("0 B\n3 16 20 -4 10 0 0 0 1 1 1\n1 16 10 0 0 1 0 0 0 1 0 0 0 1 s\\c.dat\n"));
  dir.write("lib/parts/s/c.dat", crlf("0 C\n2 24 0 0 0 1 0 0\n3 16 0 0 0 1 0 0 0 0 1\n"));
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  const PlacedNode root = placePart(library, "a.dat");
  ASSERT_EQ(root.children.size(), 3u);

  const PlacedNode& b = root.children[0];
  // Only b's own triangle counts here; the shapes of the c.dat it places belong to the child node.
  ASSERT_EQ(b.shapes.size(), 1u);
  EXPECT_DOUBLE_EQ(b.shapes[0].points[0].x, 110);  // (20, -4, 10) turned: x = z + 100, z = -x + 50
  EXPECT_DOUBLE_EQ(b.shapes[0].points[0].y, -4);
  EXPECT_DOUBLE_EQ(b.shapes[0].points[0].z, 30);
  ASSERT_EQ(b.children.size(), 1u);
  // The child's offset goes through b's quarter turn as well: z = -10 + 50 = 40.
  EXPECT_DOUBLE_EQ(b.children[0].toPart.origin().z, 40);  // (10, 0, 0) in b
  // Both placing lines on the way down pass on colour 16, so the main colour is still unresolved.
  EXPECT_EQ(b.children[0].shapes[1].colour, "16");

  const PlacedNode& c = root.children[1];
  EXPECT_EQ(c.shapes[0].colour, "24");  // edges keep the edge colour
  EXPECT_EQ(c.shapes[1].colour, "4");   // the main colour is the placing line's

  const PlacedNode& stud = root.children[2];
  EXPECT_TRUE(stud.stud);
  EXPECT_FALSE(stud.shapes.empty());  // expanded like any sub-file: it hides what is behind it
  EXPECT_DOUBLE_EQ(stud.toPart.origin().y, -8);
}

TEST(PlacedPart, FilesThatCannotBeExpanded) {
  TempDir dir;
  // The part places s\loop.dat, which places itself, so expansion would never end without a limit
  // on the depth.
  dir.write("lib/parts/loop.dat", crlf("0 Loop\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\loop.dat\n"));
  dir.write("lib/parts/s/loop.dat", crlf("0 Loop\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\loop.dat\n"));
  dir.write("lib/parts/bad.dat", crlf("0 Bad\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\bad.dat\n"));
  dir.write("lib/parts/s/bad.dat", crlf("0 Bad\n2 24 0 0 0 1 0 z\n"));
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  EXPECT_EQ(errorOf(library, "loop.dat"), "s\\loop.dat: too deeply nested");
  // The message names the sub-file that holds the bad line, not the part asked for, and the line
  // number counts within that sub-file.
  EXPECT_EQ(errorOf(library, "bad.dat"), "s\\bad.dat: line 2: 'z' is not a valid floating point value");
  // Asking again must fail with the same words, so a failed first read may not leave behind a file
  // that seems usable.
  EXPECT_EQ(errorOf(library, "bad.dat"), "s\\bad.dat: line 2: 'z' is not a valid floating point value");
  EXPECT_EQ(errorOf(library, "none.dat"), "missing file none.dat");
}

TEST(PlacedPart, ThreadsShareTheLibraryAndEachHearsAMissingFileAsItSpellsIt) {
  TempDir dir;
  dir.write("lib/parts/s/leaf.dat", crlf("0 Leaf\n3 16 0 0 0 1 0 0 0 0 1\n"));
  for (int k = 0; k < 16; ++k) {
    dir.write("lib/parts/p" + std::to_string(k) + ".dat",
              crlf("0 Part\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\leaf.dat\n1 16 0 " + std::to_string(k) +
                   " 0 1 0 0 0 1 0 0 0 1 S\\LEAF.DAT\n"));
  }
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  std::vector<std::thread> threads;
  // Both vectors get their full size before the threads start, and each thread writes only element
  // k, so the results need no lock.
  std::vector<std::string> failures(16);
  std::vector<size_t> shapes(16);
  for (int k = 0; k < 16; ++k) {
    // k is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, k] {
      const PlacedNode part = placePart(library, "p" + std::to_string(k) + ".dat");
      shapes[k] = part.children.at(0).shapes.size() + part.children.at(1).shapes.size();
      // Odd and even threads ask for the same missing file in different case, and each must get
      // its own spelling back.
      failures[k] = errorOf(library, k % 2 ? "Gone.dat" : "gone.dat");
    });
  }
  // The results may be read only once every thread has finished.
  for (std::thread& thread : threads) thread.join();
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(shapes[k], 2u) << k;
    EXPECT_EQ(failures[k], k % 2 ? "missing file Gone.dat" : "missing file gone.dat") << k;
  }
  // Equal addresses show that case and the kind of slash do not matter: both spellings lead to one
  // shared entry.
  EXPECT_EQ(&library.file("s\\leaf.dat"), &library.file("S/Leaf.dat"));
}

}  // namespace
}  // namespace vorerudiv
