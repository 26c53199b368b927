#include <gtest/gtest.h>

#include <map>
#include <string>

#include "batch/batch_run.h"
#include "boxing/auto_check.h"
#include "commands/command_boundary.h"
#include "commands/session.h"
#include "support/counting_file_system.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

using Counts = std::map<std::string, int>;

constexpr const char* kStack =  // three stacked bricks of a part with variants, two of one without
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 4 100 0 0 1 0 0 0 1 0 0 0 1 3004.dat\r\n"
    "1 4 100 -24 0 1 0 0 0 1 0 0 0 1 3004.dat\r\n"
    "1 4 200 0 0 1 0 0 0 1 0 0 0 1 3005.dat\r\n";

// The file system is asked once for what a command cannot see change: a fitting file and its
// existence once per AutoCheck, over all its passes and placements; directory listings once per
// command, which the command boundary starts once, also for a batch run over many models.
class Caching : public ::testing::Test {
 protected:
  Caching() {
    session.txtBaseDir = dir.path() + "/ldraw";
    session.txtBatch = dir.path() + "/models";
    for (const char* name : {"3001.dat", "T3001.dat", "B3001.dat"})
      dir.write(std::string("ldraw/parts/b/") + name, "0 box\r\n");
    dir.write("ldraw/parts/b/3001.nfo", "Stud 0 0 0\r\nBottom 0 24 0\r\n");
    dir.write("ldraw/parts/b/3004.nfo", "Stud 0 0 0\r\nBottom 0 24 0\r\n");
  }
  std::string fitting(const std::string& stem) const { return dir.path() + "/ldraw\\Parts\\B\\" + stem + ".nfo"; }
  std::string model(const std::string& name) const { return session.txtBatch + "\\" + name; }

  testing::TempDir dir;
  testing::CountingFileSystem fs;
  testing::FakeHost host;
  Session session{fs, host, dir.file("bin/vorerudiv")};
};

TEST_F(Caching, AnAutoCheckReadsEachFittingFileOnce) {
  session.document.loadFromBytes(kStack);
  ASSERT_TRUE(runCommand(session, cmdFittingsClick));
  ASSERT_EQ(session.BoxedTotal, 3);
  EXPECT_EQ(fs.readFileCalls, (Counts{{fitting("3001"), 1}, {fitting("3004"), 1}}));
  for (const char* stem : {"3001", "3004", "3005"}) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(fs.fileExistsCalls[fitting(stem)], 1);
  }
  EXPECT_EQ(fs.commandsBegun, 1);

  // The next AutoCheck reads afresh: a file changed in between is seen.
  session.document.loadFromBytes(kStack);
  ASSERT_TRUE(runCommand(session, cmdFittingsClick));
  EXPECT_EQ(fs.readFileCalls, (Counts{{fitting("3001"), 2}, {fitting("3004"), 2}}));
  EXPECT_EQ(fs.fileExistsCalls[fitting("3005")], 2);
  EXPECT_EQ(fs.commandsBegun, 2);
}

TEST_F(Caching, ABatchRunIsOneCommandThatListsEachMaskOnce) {
  for (const char* name : {"a.mpd", "b.ldr", "c.ldr"}) dir.write(std::string("models/") + name, kStack);
  ASSERT_TRUE(runCommand(session, btnBathClick));
  EXPECT_EQ(fs.commandsBegun, 1);
  EXPECT_EQ(fs.listFilesCalls, (Counts{{model("*.mpd"), 1}, {model("*.ldr"), 1}}));
  // Each model once, none of the outputs; the fitting files once per model's AutoCheck.
  EXPECT_EQ(
      fs.readFileCalls,
      (Counts{
          {model("a.mpd"), 1}, {model("b.ldr"), 1}, {model("c.ldr"), 1}, {fitting("3001"), 3}, {fitting("3004"), 3}}));
}

}  // namespace
}  // namespace vorerudiv
