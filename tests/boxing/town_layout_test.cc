#include "town_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxing/auto_check.h"
#include "commands/command_boundary.h"
#include "commands/session.h"
#include "literal_auto_check.h"
#include "platform/local_file_system.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

// One session's view of a run, all that AutoCheck may change.
struct Outcome {
  std::vector<std::string> lines;
  std::vector<bool> marks;
  std::vector<std::string> log;
  std::int32_t boxedTotal;
  bool saveEnabled;
};

class CheckedSession {
 public:
  CheckedSession(const testing::TempDir& dir, const std::string& model) : session_(fs_, host_, dir.file("bin/vorerudiv")) {
    session_.txtBaseDir = dir.path() + "/ldraw";
    session_.document.loadFromBytes(model);
    // Marks set by hand: the full pass keeps them, and Replace rewrites such a line in normal
    // form even when it is not eligible, which can make it eligible for the later passes.
    for (size_t i = 0; i < session_.document.count(); i += 37) session_.document.setChecked(i, true);
  }

  template <typename Command>
  Outcome outcome(Command command) {
    EXPECT_TRUE(runCommand(session_, command));
    Outcome result{{}, {}, {}, session_.BoxedTotal, session_.saveEnabled};
    for (size_t i = 0; i < session_.document.count(); ++i) {
      result.lines.emplace_back(session_.document.line(i));
      result.marks.push_back(session_.document.checked(i));
    }
    for (size_t i = 0; i < session_.log.count(); ++i) result.log.emplace_back(session_.log.line(i));
    return result;
  }

 private:
  LocalFileSystem fs_;
  testing::FakeHost host_;
  Session session_;
};

void expectSame(const Outcome& real, const Outcome& plain) {
  ASSERT_EQ(real.lines.size(), plain.lines.size());
  for (size_t i = 0; i < real.lines.size(); ++i) {
    ASSERT_EQ(real.lines[i], plain.lines[i]) << "line " << i;
  }
  EXPECT_EQ(real.marks, plain.marks);
  ASSERT_EQ(real.log.size(), plain.log.size());
  for (size_t i = 0; i < real.log.size(); ++i) {
    ASSERT_EQ(real.log[i], plain.log[i]) << "log line " << i;
  }
  EXPECT_EQ(real.boxedTotal, plain.boxedTotal);
  EXPECT_EQ(real.saveEnabled, plain.saveEnabled);
}

// The generated town has what the command meets in real layouts: running-bond walls, quarter
// turns, plates, tiles, transparent and tilted parts, parts without fitting files or variants,
// a kind of point of its own, and several files of a multi-part document.
TEST(TownLayout, AutoCheckDecidesAsThePlainAlgorithmDoes) {
  const testing::TempDir dir;
  bench::writeTownLayout(dir.path(), 1200, 3);
  const std::string model = dir.read("town.ldr");

  CheckedSession real(dir, model);
  CheckedSession plain(dir, model);
  const Outcome first = real.outcome(cmdFittingsClick);
  expectSame(first, plain.outcome(literalAutoCheck));
  EXPECT_GT(first.boxedTotal, 600);

  // Once more over its own result: the boxed names still cover their neighbours.
  expectSame(real.outcome(cmdFittingsClick), plain.outcome(literalAutoCheck));
}

}  // namespace
}  // namespace vorerudiv
