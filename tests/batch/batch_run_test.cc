/*
 * Runs the batch command on models written into the test's own directory and compares the log, the
 * files written and the session afterwards. The fixture's library holds a one-stud brick with its
 * boxed variants, so a stack of two gets changed and a single brick does not. A second fixture
 * runs another session over a file system that can refuse a model or lose it after the listing; it
 * shares the host, so errors and cursor changes are read from the same place.
 */
#include "batch/batch_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "commands/command_boundary.h"
#include "commands/file_commands.h"
#include "platform/file_errors.h"
#include "support/session_fixture.h"

namespace vorerudiv {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kCovered =  // two stacked bricks: both get boxed
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
// With no neighbour, neither the stud nor the underside is covered, so AutoCheck leaves this model
// unchanged.
constexpr const char* kLonely = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";

// Lets a test make one model unreadable, or vanish right after the listing.
class TroubledFileSystem : public LocalFileSystem {
 public:
  std::string readFile(std::string_view path) override {
    // The word is looked for in the whole path, so a directory name containing it would count too.
    // Taking away the file's read permission would not do when the tests run as root, who reads it
    // anyway.
    if (path.find("locked") != std::string_view::npos) throw cannotOpenFile(path, EACCES);
    return LocalFileSystem::readFile(path);
  }
  std::vector<std::string> listFiles(std::string_view pattern) override {
    auto names = LocalFileSystem::listFiles(pattern);
    for (const std::string& name : names) {
      // The base class has already built the list, so the caller gets a name whose file is gone.
      // Listed names come without their directory, which is why `directory` has to be set along
      // with `vanishing`.
      if (name == vanishing) std::filesystem::remove(directory + "/" + name);
    }
    return names;
  }
  std::string directory;
  std::string vanishing;  ///< removed right after a listing yields it
};

class BatchRun : public testing::SessionTest {
 protected:
  BatchRun() {
    // LDraw's y axis points down: a brick placed at y -24 has its Bottom point at -24 + 24 = 0,
    // exactly on the stud of a brick placed at 0.
    box("3001.nfo", "Stud 0 0 0\r\nBottom 0 24 0\r\n");
    box("3001.dat");
    box("T3001.dat");
    box("B3001.dat");
    session.txtBatch = dir.path() + "/models";
  }
  void model(const std::string& name, const char* bytes) const { dir.write("models/" + name, bytes); }
  // False means that an error ended the command and went to the host's error list.
  bool doIt() { return runCommand(session, btnBathClick); }
  /// The log lines that are not AutoCheck's own.
  Lines runLines() const {
    Lines kept;
    for (size_t i = 0; i < session.log.count(); ++i) {
      const std::string_view line = session.log.line(i);
      if (line.starts_with("Loaded ") || line.starts_with("Saved ")) kept.emplace_back(line);
    }
    return kept;
  }
  // The command joins directory and name with a backslash, so expected paths mix both separators,
  // while the checks on `dir` reach the same file with a slash.
  std::string path(const std::string& name) const { return session.txtBatch + "\\" + name; }

  // A member of the base class, so it is built before, and destroyed after, the session that
  // TroubledBatchRun sets up over it.
  TroubledFileSystem troubled;
};

TEST_F(BatchRun, MpdFirstThenLdrSkippingItsOwnOutputs) {
  model("a.mpd", kCovered);
  model("b.ldr", kLonely);
  model("c.dat", kCovered);
  session.saveEnabled = true;
  ASSERT_TRUE(doIt());
  EXPECT_EQ(runLines(), (Lines{"Loaded a.mpd", "Saved " + path("a.mpd") + ".modified.ldr", "Loaded b.ldr"}));
  EXPECT_TRUE(dir.exists("models/a.mpd.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/b.ldr.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/c.dat.modified.ldr"));
  // The output ends in .ldr and lies in the batch directory too; its recorded name keeps the run
  // from loading it as a model of its own.
  EXPECT_EQ(session.lstProcessed.names(), Lines{"a.mpd.modified.ldr"});
  EXPECT_FALSE(session.saveEnabled);
  EXPECT_EQ(host.cursor(), Cursor::Normal);
  // The document holds the last model as AutoCheck left it.
  EXPECT_EQ(lines(), (Lines{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
}

TEST_F(BatchRun, OnlyModelsTheirOwnAutoCheckChangedAreWritten) {
  model("m1.ldr", kCovered);
  model("m2.ldr", kLonely);
  model("m0.ldr", kLonely);
  ASSERT_TRUE(doIt());
  EXPECT_TRUE(dir.exists("models/m1.ldr.modified.ldr"));
  // m2.ldr is loaded after m1.ldr, so a change flag carried over from one model to the next would
  // show up as a file here.
  EXPECT_FALSE(dir.exists("models/m2.ldr.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/m0.ldr.modified.ldr"));
  // The lower brick has its stud covered and gets the T variant, the upper one its underside and
  // gets B. One report line follows for each of the two passes that boxed something, then the
  // total and a closing `0`.
  EXPECT_EQ(dir.read("models/m1.ldr.modified.ldr"),
            "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\r\n1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\B3001.dat\r\n"
            "0 // Boxed 1 parts (B\\T).\r\n0 // Boxed 1 parts (B\\B).\r\n"
            "0 // Boxed Total 2 parts by VORerudiv v2010a.\r\n0\r\n");
}

TEST_F(BatchRun, EachModelLoadedBecomesTheSourceSoSaveWritesBesideTheLastOne) {
  dir.write("elsewhere/open.ldr", kLonely);
  session.sourcePath = dir.file("elsewhere/open.ldr");
  model("m1.ldr", kCovered);
  model("m2.ldr", kLonely);
  ASSERT_TRUE(doIt());
  EXPECT_EQ(session.sourcePath, path("m2.ldr"));
  EXPECT_EQ(session.lblFilename, path("m2.ldr"));
  session.saveEnabled = true;
  ASSERT_TRUE(runCommand(session, cmdSaveClick));
  // Save writes the document as it stands, changed or not: here the very bytes of m2.ldr.
  EXPECT_EQ(dir.read("models/m2.ldr.modified.ldr"), kLonely);
  EXPECT_FALSE(dir.exists("elsewhere/open.ldr.modified.ldr"));
}

TEST_F(BatchRun, StepsOverHiddenFilesDirectoriesAndRecordedNames) {
  model(".h.ldr", kCovered);
  model("r.ldr", kCovered);
  ::chmod(dir.file("models/r.ldr").c_str(), 0444);
  std::filesystem::create_directories(dir.file("models/sub.ldr"));
  // Skipped because of the lower-case name recorded below, so the comparison ignores case.
  // x.modified.ldr is not recorded and gets processed: looking like an output is not enough to be
  // stepped over.
  model("A.LDR.MODIFIED.LDR", kCovered);
  model("x.modified.ldr", kCovered);
  session.lstProcessed.append("a.ldr.modified.ldr");
  ASSERT_TRUE(doIt());
  EXPECT_EQ(runLines(), (Lines{"Loaded r.ldr", "Saved " + path("r.ldr") + ".modified.ldr", "Loaded x.modified.ldr",
                               "Saved " + path("x.modified.ldr") + ".modified.ldr"}));
}

TEST_F(BatchRun, ABatchDirectoryEndingInABackslashDoublesIt) {
  model("a.ldr", kCovered);
  session.txtBatch += "\\";
  ASSERT_TRUE(doIt());
  EXPECT_EQ(runLines(), (Lines{"Loaded a.ldr", "Saved " + dir.path() + "/models\\\\a.ldr.modified.ldr"}));
}

TEST_F(BatchRun, MissingDirectoriesDoNothingButClearSave) {
  model("a.ldr", kCovered);
  struct Row {
    const char* name;
    std::string batch;
    std::string ldraw;
  };
  // The rows hold copies made before the loop overwrites the session's fields, so the third row
  // still has the good batch directory.
  const Row rows[] = {
      {"empty batch text", "", session.txtBaseDir},
      {"missing batch directory", dir.path() + "/nowhere", session.txtBaseDir},
      {"missing library", session.txtBatch, dir.path() + "/nowhere"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    session.txtBatch = row.batch;
    session.txtBaseDir = row.ldraw;
    session.saveEnabled = true;
    ASSERT_TRUE(doIt());
    EXPECT_EQ(session.log.count(), 0u);
    EXPECT_FALSE(session.saveEnabled);
    // Not even a change to Busy and back: the command gives up before it touches the cursor.
    EXPECT_TRUE(host.cursorChanges.empty());
  }
}

class TroubledBatchRun : public BatchRun {
 protected:
  TroubledBatchRun() : troubledSession(troubled, host, dir.file("bin/vorerudiv")) {
    troubledSession.txtBaseDir = session.txtBaseDir;
    troubledSession.txtBatch = session.txtBatch;
  }
  bool doItTroubled() { return runCommand(troubledSession, btnBathClick); }
  Session troubledSession;
};

TEST_F(TroubledBatchRun, AVanishedModelIsLoggedAndSkipped) {
  model("a.ldr", kCovered);
  model("gone.ldr", kCovered);
  troubled.directory = dir.file("models");
  troubled.vanishing = "gone.ldr";
  ASSERT_TRUE(doItTroubled());
  EXPECT_TRUE(dir.exists("models/a.ldr.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/gone.ldr.modified.ldr"));
  // The load is logged before the file is opened, so the vanished model still leaves its line, and
  // no error ends the run.
  EXPECT_EQ(troubledSession.log.line(troubledSession.log.count() - 1), "Loaded gone.ldr");
}

TEST_F(TroubledBatchRun, AnUnreadableModelEndsTheRunWithTheCursorBack) {
  model("a.mpd", kCovered);
  model("b.mpd", kCovered);
  model("c.ldr", kCovered);
  model("a-locked.mpd", kCovered);
  troubledSession.saveEnabled = true;
  // Unlike a vanished file, one that cannot be opened ends the whole run, so b.mpd and c.ldr are
  // not reached.
  EXPECT_FALSE(doItTroubled());
  EXPECT_EQ(host.errors, Lines{"Cannot open file \"" + path("a-locked.mpd") + "\". Permission denied."});
  EXPECT_EQ(troubledSession.log.line(troubledSession.log.count() - 1), "Loaded a-locked.mpd");
  EXPECT_FALSE(dir.exists("models/b.mpd.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/c.ldr.modified.ldr"));
  EXPECT_TRUE(troubledSession.saveEnabled);  // the run ended before it cleared Save
  EXPECT_EQ(host.cursor(), Cursor::Normal);
}

TEST_F(BatchRun, AnAutoCheckErrorAfterReplacementsWritesWhatWasDone) {
  // A stack of three boxes its middle brick in the full pass; the brick at x=100 is covered in
  // the stud pass, but its matrix entry cannot be written as coordinate text.
  model("m.ldr",
        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
        "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
        "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
        "1 4 100 0 0 1e20 0 0 0 1 0 0 0 1 3001.dat\r\n"
        "1 4 100 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  model("n.ldr", kCovered);
  EXPECT_FALSE(doIt());
  EXPECT_EQ(host.errors, Lines{"Invalid floating point operation."});
  // The partly changed model is saved before the run ends with the error, and n.ldr is not loaded
  // any more.
  EXPECT_EQ(runLines(), (Lines{"Loaded m.ldr", "Saved " + path("m.ldr") + ".modified.ldr"}));
  // The first brick already carries its T from the stud pass, but the error struck before that
  // pass wrote its report line. So only the full pass's line follows, without a total.
  EXPECT_EQ(dir.read("models/m.ldr.modified.ldr"),
            "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\r\n"
            "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\r\n"
            "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
            "1 4 100 0 0 1e20 0 0 0 1 0 0 0 1 3001.dat\r\n"
            "1 4 100 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
            "0 // Boxed 1 parts (B\\).\r\n");
  EXPECT_FALSE(dir.exists("models/n.ldr.modified.ldr"));
  EXPECT_EQ(host.cursor(), Cursor::Normal);
}

}  // namespace
}  // namespace vorerudiv
