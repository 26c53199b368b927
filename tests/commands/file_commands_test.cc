/*
 * Runs the open, save, exit and close commands through runCommand against a real temporary
 * directory and a scripted host. A test queues the dialog's answer or sets session fields, runs
 * the command, then checks the session, the log, what the host recorded and the files on disk.
 * Open stores the path in sourcePath and save builds its output name from it, so tests that do
 * both depend on that order.
 */
#include "commands/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/command_boundary.h"
#include "commands/session.h"
#include "platform/local_file_system.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

using testing::FakeHost;
using testing::TempDir;

class FileCommands : public ::testing::Test {
 protected:
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < session.log.count(); ++i) lines.emplace_back(session.log.line(i));
    return lines;
  }
  // The answer is queued first because the command takes it from the host while it runs; nullopt
  // plays a cancelled dialog.
  void open(std::optional<std::string> answer) {
    host.dialogAnswers.push_back(std::move(answer));
    runCommand(session, cmdOpenClick);
  }

  TempDir dir;
  LocalFileSystem fs;
  FakeHost host;
  // Declared last: members are built in declaration order, and the session needs the file system,
  // the host and the directory's path.
  Session session{fs, host, dir.file("bin/vorerudiv")};
};

TEST_F(FileCommands, CancelledOpenChangesNothing) {
  session.sourcePath = "kept";
  open(std::nullopt);
  EXPECT_EQ(session.sourcePath, "kept");
  EXPECT_EQ(session.log.count(), 0u);
  EXPECT_TRUE(host.cursorChanges.empty());
  // The dialog was still shown, starting from the path already open.
  EXPECT_EQ(host.dialogShowed, std::vector<std::string>{"kept"});
}

TEST_F(FileCommands, OpenLoadsLogsAndShowsTheSource) {
  dir.write("models/car.ldr", "0 car\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
  session.saveEnabled = true;
  session.document.loadFromBytes("old");
  session.document.setChecked(0, true);
  // The mixed separators are deliberate: the path must still reach models/car.ldr, and the log
  // must show only the name after the backslash.
  const std::string path = dir.path() + "/models\\car.ldr";
  open(path);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Loading...", "Loaded car.ldr"}));
  ASSERT_EQ(session.document.count(), 2u);
  EXPECT_FALSE(session.document.checked(0));
  EXPECT_EQ(session.lblFilename, path);
  EXPECT_EQ(session.sourcePath, path);
  EXPECT_FALSE(session.saveEnabled);
  EXPECT_EQ(host.cursorChanges, (std::vector<Cursor>{Cursor::Busy, Cursor::Normal}));
}

TEST_F(FileCommands, OpenOfAMissingFileLogsBothLinesThenShowsTheOpenError) {
  session.saveEnabled = true;
  session.sourcePath = "before.ldr";
  session.lblFilename = "before";
  session.document.loadFromBytes("kept");
  const std::string path = dir.file("missing.ldr");
  open(path);
  // The "Loaded" line appears even though the load fails, so the log alone does not tell whether a
  // file was read.
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Loading...", "Loaded missing.ldr"}));
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot open file \"" + path + "\". No such file or directory."});
  EXPECT_EQ(host.lastCaption, "vorerudiv");
  // The load throws before any session field changes, so path, label, save state and document all
  // keep the values set above.
  EXPECT_EQ(session.sourcePath, "before.ldr");
  EXPECT_EQ(session.lblFilename, "before");
  EXPECT_TRUE(session.saveEnabled);
  EXPECT_EQ(session.document.line(0), "kept");
  EXPECT_EQ(host.cursor(), Cursor::Normal);
}

TEST_F(FileCommands, SaveWritesBesideTheSourceAndRecordsTheName) {
  dir.write("car.ldr", "0 car\n");
  open(dir.file("car.ldr"));
  session.document.appendLine("0 // added");
  session.saveEnabled = true;
  runCommand(session, cmdSaveClick);
  const std::string output = dir.file("car.ldr.modified.ldr");
  // The output has CR LF although the source used a bare LF, and the source itself stays
  // untouched.
  EXPECT_EQ(dir.read("car.ldr.modified.ldr"), "0 car\r\n0 // added\r\n");
  EXPECT_EQ(dir.read("car.ldr"), "0 car\n");
  EXPECT_EQ(logLines().back(), "Saved " + output);
  // The list records the bare file name, whereas the log line above holds the full path.
  EXPECT_EQ(session.lstProcessed.names(), std::vector<std::string>{"car.ldr.modified.ldr"});
  EXPECT_FALSE(session.saveEnabled);
  EXPECT_EQ(session.document.count(), 2u);
}

TEST_F(FileCommands, AfterAFailedOpenSaveWritesBesideTheModelTheDocumentHolds) {
  dir.write("car.ldr", "0 car\n");
  open(dir.file("car.ldr"));
  // This open fails, so sourcePath must stay on car.ldr; otherwise the save would put car's lines
  // under a name made from nosuch.ldr.
  open(dir.file("nosuch.ldr"));
  session.saveEnabled = true;
  runCommand(session, cmdSaveClick);
  EXPECT_EQ(logLines().back(), "Saved " + dir.file("car.ldr.modified.ldr"));
  EXPECT_EQ(dir.read("car.ldr.modified.ldr"), "0 car\r\n");
  EXPECT_FALSE(dir.exists("nosuch.ldr.modified.ldr"));
  EXPECT_EQ(host.dialogShowed, (std::vector<std::string>{"", dir.file("car.ldr")}));
}

TEST_F(FileCommands, AFailedSaveKeepsSaveEnabledAndLogsNothing) {
  // The folder "gone" is never created, which makes creating the output fail.
  session.sourcePath = dir.path() + "/gone/car.ldr";
  session.saveEnabled = true;
  runCommand(session, cmdSaveClick);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot create file \"" + session.sourcePath +
                                                  ".modified.ldr\". No such file or directory."});
  EXPECT_TRUE(session.saveEnabled);
  EXPECT_EQ(session.log.count(), 0u);
  EXPECT_TRUE(session.lstProcessed.names().empty());
}

TEST_F(FileCommands, ExitRequestsTheClose) {
  runCommand(session, cmdExitClick);
  EXPECT_EQ(host.closeRequests, 1);
}

TEST_F(FileCommands, CloseStepWritesTheLogBesideTheExecutable) {
  // The log file's folder is not made by the close step when it is the executable's, so the test
  // has to create it.
  std::filesystem::create_directory(dir.file("bin"));
  runCommand(session, FormClose);
  EXPECT_TRUE(dir.exists("bin/vorerudiv_stdout.txt"));
  EXPECT_EQ(dir.read("bin/vorerudiv_stdout.txt"), "");
  session.log.append("Loading...");
  runCommand(session, FormClose);
  EXPECT_EQ(dir.read("bin/vorerudiv_stdout.txt"), "Loading...\r\n");
}

TEST_F(FileCommands, CloseStepRaisesWhenTheLogCannotBeWritten) {
  // No state directory is set and bin does not exist, so there is no second place to try.
  EXPECT_FALSE(runCommand(session, FormClose));
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot create file \"" + dir.file("bin/vorerudiv_stdout.txt") +
                                                  "\". No such file or directory."});
}

// Without a bin folder the write beside the executable fails, and the log goes to a vorerudiv
// folder below the state directory. Parent folders are created as needed, as the first row shows.
TEST_F(FileCommands, CloseStepWritesTheLogToTheStateDirectoryWhenTheExecutablesTakesNone) {
  session.log.append("Loading...");
  const struct {
    const char* name;
    std::string stateDirectory;
  } rows[] = {
      {"state directory made on the way", dir.file("home/.local/state")},
      {"state directory that exists", dir.file("state")},
  };
  std::filesystem::create_directory(dir.file("state"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    session.stateDirectory = row.stateDirectory;
    EXPECT_TRUE(runCommand(session, FormClose));
    // The directory helper reads relative to its root, so the root and the slash after it are cut
    // off.
    EXPECT_EQ(dir.read(row.stateDirectory.substr(dir.path().size() + 1) + "/vorerudiv/vorerudiv_stdout.txt"),
              "Loading...\r\n");
  }
  EXPECT_TRUE(host.errors.empty());

  std::filesystem::create_directory(dir.file("bin"));
  // Removes the earlier copy, so that its absence afterwards proves that the executable's folder
  // is preferred once it can take the log.
  std::filesystem::remove_all(dir.file("state/vorerudiv"));
  EXPECT_TRUE(runCommand(session, FormClose));
  EXPECT_EQ(dir.read("bin/vorerudiv_stdout.txt"), "Loading...\r\n");
  EXPECT_FALSE(dir.exists("state/vorerudiv"));
}

TEST_F(FileCommands, CloseStepRaisesTheLastErrorWhenNoPlaceTakesTheLog) {
  dir.write("state", "a file, no directory");
  // The state path is a plain file, so no folder can be made in it. The message shown is this
  // second failure, not the first one for bin.
  session.stateDirectory = dir.file("state");
  EXPECT_FALSE(runCommand(session, FormClose));
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot create directory \"" + dir.file("state/vorerudiv") +
                                                  "\". Not a directory."});
}

}  // namespace
}  // namespace vorerudiv
