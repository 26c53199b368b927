/*
 * Runs LocalFileSystem against real temporary directories: finding paths whatever their letter
 * case or separators, reading, writing, listing and creating directories. The tests build a tree
 * with TempDir, act through LocalFileSystem, and mostly check the outcome on the disk by other
 * means. Directory listings are cached inside the object until beginCommand, though changes made
 * through the object itself show at once. Writes replace a file as a whole, so several tests check
 * that a failure leaves the old content and no temporary file behind.
 */
#include "platform/local_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;
using testing::TempDir;

/// The exit status of a child that cannot run its test where it stands.
constexpr int kUnreachable = 77;

TEST(LocalFileSystemLookup, FindsLibraryPathsWhateverTheirLetterCase) {
  TempDir dir;
  dir.write("ldraw/parts/b/3001.nfo", "Stud 0 0 0\r\n");
  LocalFileSystem fs;
  const std::string base = dir.path() + "/ldraw\\";
  EXPECT_TRUE(fs.fileExists(base + "Parts\\B\\3001.nfo"));
  EXPECT_TRUE(fs.fileExists(base + "PARTS\\b\\3001.NFO"));
  EXPECT_TRUE(fs.directoryExists(base + "Parts\\B"));
  EXPECT_FALSE(fs.fileExists(base + "Parts\\B"));
  EXPECT_FALSE(fs.directoryExists(base + "Parts\\B\\3001.nfo"));
  EXPECT_FALSE(fs.fileExists(base + "Parts\\B\\3002.nfo"));
  EXPECT_FALSE(fs.directoryExists(""));
  EXPECT_EQ(fs.readFile(base + "Parts\\B\\3001.NFO"), "Stud 0 0 0\r\n");
}

TEST(LocalFileSystemLookup, TrailingSpacesAndFullStopsOfANameAreDropped) {
  TempDir dir;
  dir.write("lib/parts/3001.dat", "brick");
  LocalFileSystem fs;
  EXPECT_TRUE(fs.directoryExists(dir.path() + "/lib "));
  // The last component is a lone space. Dropping trailing spaces leaves it empty, so it adds no
  // name and the path still means lib.
  EXPECT_TRUE(fs.directoryExists(dir.path() + "/lib \\ "));
  EXPECT_EQ(fs.readFile(dir.path() + "/LIB. \\Parts\\3001.dat"), "brick");
  // The space here stands inside the last name, not at its end, so nothing is dropped and no such
  // file exists.
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/parts/3001.dat x"));
}

TEST(LocalFileSystemLookup, ByteWiseSmallestNameWinsAmongCaseVariants) {
  TempDir dir;
  // The two directories are separate only on a case-sensitive file system; elsewhere the second
  // write would replace the first file.
  dir.write("lib/parts/x.dat", "lower");
  dir.write("lib/Parts/x.dat", "upper");
  LocalFileSystem fs;
  EXPECT_EQ(fs.readFile(dir.path() + "/lib/PARTS/x.dat"), "upper");  // "Parts" < "parts"
  EXPECT_EQ(fs.readFile(dir.path() + "/lib/parts/x.dat"), "lower");  // the exact path first
}

TEST(LocalFileSystemLookup, ListingsAreCachedUntilTheNextCommand) {
  TempDir dir;
  dir.write("lib/a.dat", "");
  LocalFileSystem fs;
  // This miss is what loads the listing of lib into the cache, before b.dat exists. Without it the
  // later B.DAT lookup would read a fresh listing and find the file.
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/B.DAT"));
  // Written through TempDir, behind the back of fs, so nothing tells the cache about the new file.
  dir.write("lib/b.dat", "");
  EXPECT_TRUE(fs.fileExists(dir.path() + "/lib/b.dat"));   // the exact path is always asked
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/B.DAT"));  // the listing is the cached one
  fs.beginCommand();
  EXPECT_TRUE(fs.fileExists(dir.path() + "/lib/B.DAT"));
}

TEST(LocalFileSystemLookup, PathsOfAnyNumberOfComponentsAreFollowed) {
  TempDir dir;
  dir.write("a/a/a/x.dat", "deep");
  LocalFileSystem fs;
  std::string deep = dir.path() + "/";
  // 30000 names make a path of more than 60000 bytes, far beyond the 4096 that Linux takes in one
  // call. Lookups must answer false, while reading and writing must raise the system's reason.
  for (int k = 0; k < 30000; ++k) deep += "a\\";
  EXPECT_FALSE(fs.fileExists(deep + "x.dat"));
  EXPECT_FALSE(fs.directoryExists(deep));
  const std::string file = deep + "x.dat";
  EXPECT_EQ(raisedMessage([&] { fs.readFile(file); }), "Cannot open file \"" + file + "\". File name too long");
  EXPECT_EQ(raisedMessage([&] { fs.writeFile(file, "new"); }),
            "Cannot create file \"" + file + "\". File name too long");
  // The same object must still resolve an ordinary path after the failures above.
  EXPECT_EQ(fs.readFile(dir.path() + "/a\\A\\a\\x.dat"), "deep");
}

TEST(LocalFileSystemRead, ErrorsNameThePathAsTheProgramFormedIt) {
  TempDir dir;
  dir.write("sub/x", "");
  LocalFileSystem fs;
  // The backslash has to appear in the message unchanged, although the system call needs the path
  // with slashes.
  const std::string missing = dir.path() + "\\missing.ldr";
  EXPECT_EQ(raisedMessage([&] { fs.readFile(missing); }),
            "Cannot open file \"" + missing + "\". No such file or directory");
  const std::string directory = dir.path() + "\\sub";
  // Linux lets a directory be opened for reading and fails only at the read itself, yet the caller
  // must get the same kind of message as for a failed open.
  EXPECT_EQ(raisedMessage([&] { fs.readFile(directory); }), "Cannot open file \"" + directory + "\". Is a directory");
}

TEST(LocalFileSystemWrite, CreatesAndReplacesWithTheModeKept) {
  TempDir dir;
  LocalFileSystem fs;
  fs.writeFile(dir.file("out.ldr"), "first");
  EXPECT_EQ(dir.read("out.ldr"), "first");
  ::chmod(dir.file("out.ldr").c_str(), 0640);
  fs.writeFile(dir.file("out.ldr"), "second");
  EXPECT_EQ(dir.read("out.ldr"), "second");
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("out.ldr").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A default-constructed directory_iterator is the end, so this counts the entries. One means
  // that no temporary file stayed beside out.ldr.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(LocalFileSystemWrite, NewFilesGetTheUmaskAndReplacedFilesKeepTheirMode) {
  // A new file gets 0666 without the umask bits, so 027 leaves 0640. The replaced file has mode
  // 0604, which none of these umasks would produce, so it can come only from the old file.
  const struct {
    const char* name;
    mode_t umask;
    mode_t expected;
  } rows[] = {
      {"usual umask", 022, 0644},
      {"private umask", 077, 0600},
      {"group umask", 027, 0640},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    dir.write("old.ldr", "old");
    ::chmod(dir.file("old.ldr").c_str(), 0604);
    // The umask belongs to the whole process. It is put back before the ASSERT lines, which return
    // from the test when they fail.
    const mode_t saved = ::umask(row.umask);
    LocalFileSystem fs;
    fs.writeFile(dir.file("new.ldr"), "new");
    fs.writeFile(dir.file("old.ldr"), "replaced");
    ::umask(saved);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("new.ldr").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, row.expected);
    ASSERT_EQ(::stat(dir.file("old.ldr").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
  }
}

TEST(LocalFileSystemWrite, TheNameIsWrittenAsGivenInTheDirectoryLookupsFind) {
  TempDir dir;
  dir.write("Models/CAR.LDR.MODIFIED.LDR", "other model's output");
  dir.write("Models/Wall.ldr.modified.ldr", "Wall.ldr's output");
  LocalFileSystem fs;
  // Only the directory part is matched without regard to case, so models finds Models. The last
  // name is used byte for byte: matching it loosely would overwrite the output of another model
  // whose name differs only in case.
  const struct {
    const char* name;
    std::string path;
    const char* written;
  } rows[] = {
      {"a name one existing file has in other letter case", dir.path() + "/models/car.ldr.modified.ldr",
       "Models/car.ldr.modified.ldr"},
      {"a model name differing only in case", dir.path() + "/Models/wall.ldr.modified.ldr",
       "Models/wall.ldr.modified.ldr"},
      {"a colon in the name", dir.path() + "\\models\\car:v2.ldr.modified.ldr", "Models/car:v2.ldr.modified.ldr"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs.writeFile(row.path, row.name);
    EXPECT_EQ(dir.read(row.written), row.name);
  }
  EXPECT_EQ(dir.read("Models/CAR.LDR.MODIFIED.LDR"), "other model's output");
  EXPECT_EQ(dir.read("Models/Wall.ldr.modified.ldr"), "Wall.ldr's output");
  // Two files were there before and three were written, so five entries prove that none was merged
  // with another.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("Models")), {}), 5);
}

TEST(LocalFileSystemWrite, CreateErrors) {
  TempDir dir;
  dir.write("readonly.ldr", "kept");
  ::chmod(dir.file("readonly.ldr").c_str(), 0444);
  std::filesystem::create_directory(dir.file("adir"));
  LocalFileSystem fs;
  struct Row {
    const char* name;
    std::string path;
    const char* reason;
  };
  // The read-only file is refused for its own mode, although its directory would accept a new
  // entry to put in its place.
  const Row rows[] = {
      {"read-only target", dir.file("readonly.ldr"), "Permission denied"},
      {"missing directory", dir.path() + "\\nowhere\\out.ldr", "No such file or directory"},
      {"directory in the way", dir.file("adir"), "Is a directory"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(raisedMessage([&] { fs.writeFile(row.path, "new"); }),
              "Cannot create file \"" + row.path + "\". " + row.reason);
  }
  EXPECT_EQ(dir.read("readonly.ldr"), "kept");
}

TEST(LocalFileSystemWrite, NamesAsLongAsTheSystemAllowsAreWritten) {
  TempDir dir;
  LocalFileSystem fs;
  // The name is 254 bytes long, one below the usual limit of 255, so a temporary name made by
  // lengthening it would not fit.
  const std::string name = std::string(250, 'a') + ".ldr";
  fs.writeFile(dir.file(name), "long");
  EXPECT_EQ(dir.read(name), "long");
}

/// Runs `body` in a child process, as the ordinary user 65534 when this one is the superuser,
/// who may write any directory. Gives the child's exit status, or nothing when that user cannot
/// reach `dir`, as where a parent of the temporary directory is closed to others.
std::optional<int> statusAsOrdinaryUser(const TempDir& dir, int (*body)(const TempDir&)) {
  // The change of user happens in a child because a process that has given up the superuser's id
  // cannot take it back.
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // The group has to be changed first, since after setuid the process no longer has the right to
    // change it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(kUnreachable);
    // access checks with the real user id, which setuid also changes when the superuser calls it.
    if (::access(dir.path().c_str(), X_OK) != 0) ::_exit(kUnreachable);
    ::_exit(body(dir));
  }
  int status = 0;
  // The special status must stay apart from the results of `body`, here a count of failures from 0
  // to 2, or a failed check would pass for an unreachable directory.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kUnreachable) {
    return std::nullopt;
  }
  return WEXITSTATUS(status);
}

TEST(LocalFileSystemWrite, ADirectoryThatTakesNoNewEntryGivesTheCreateErrorAndKeepsTheFile) {
  TempDir dir;
  dir.write("locked/out.ldr", "old");
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(dir.file("locked/out.ldr").c_str(), 0666);
  ::chmod(dir.file("locked").c_str(), 0555);
  // The lambda captures nothing, so it converts to the plain function pointer the helper takes.
  // Expectations that fail in the child would not reach the parent's test result, so failures are
  // counted and returned as the exit status. The old file has mode 0666 and could be written in
  // place; the error must come from the directory, which takes no new entry.
  const std::optional<int> status = statusAsOrdinaryUser(dir, [](const TempDir& dir) {
    LocalFileSystem fs;
    int failures = 0;
    for (const char* name : {"locked/out.ldr", "locked/fresh.ldr"}) {
      const std::string expected = "Cannot create file \"" + dir.file(name) + "\". Permission denied";
      failures += raisedMessage([&] { fs.writeFile(dir.file(name), "new content"); }) == expected ? 0 : 1;
    }
    return failures;
  });
  ::chmod(dir.file("locked").c_str(), 0755);
  // GTEST_SKIP returns from the test at once, so the directory's mode is restored ahead of it.
  if (!status) GTEST_SKIP() << "an ordinary user cannot reach " << dir.path();
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(dir.read("locked/out.ldr"), "old");
  EXPECT_FALSE(dir.exists("locked/fresh.ldr"));
}

// Stands in for write: the first call stores half of the data and reports that short count, and
// the next fails as on a full disk. For the 32 bytes written below, 16 reach the file and the
// request for the rest fails. The flag is cleared on failure so that a later write starts over,
// and sizes under 2 fail at once because half of them would be 0.
long writeHalfThenFail(int fd, const void* data, std::size_t size) {
  static bool failNext = false;
  if (failNext || size < 2) {
    failNext = false;
    errno = ENOSPC;
    return -1;
  }
  failNext = true;
  return ::write(fd, data, size / 2);
}

TEST(LocalFileSystemWrite, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  dir.write("out.ldr", "old content");
  LocalFileSystem fs;
  fs.setWriteCall(writeHalfThenFail);
  EXPECT_EQ(raisedMessage([&] { fs.writeFile(dir.file("out.ldr"), "new content, longer than the old"); }),
            "Stream write error");
  EXPECT_EQ(dir.read("out.ldr"), "old content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(LocalFileSystemWrite, AFileSizeLimitReachedHalfWayLeavesTheOldFile) {
  TempDir dir;
  dir.write("out.ldr", "old");
  LocalFileSystem fs;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Crossing the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, write returns an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
  // but could not regain a lowered hard limit.
  limited.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The result is kept and checked after the limit is restored, since test output sent to a file
  // would be subject to the same 16 bytes.
  const std::string result = raisedMessage([&] { fs.writeFile(dir.file("out.ldr"), std::string(4096, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result, "Stream write error");
  EXPECT_EQ(dir.read("out.ldr"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

/// The id of a process that has ended and been reaped.
pid_t endedProcess() {
  // Until waitpid reaps it, an ended child stays a zombie whose id still counts as in use, and a
  // check by id would take the writer for a running one.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(LocalFileSystemWrite, TemporariesOfWritersThatNoLongerRunAreRemovedByTheNextWrite) {
  TempDir dir;
  // The process id in the name decides whether a temporary may go. The parent's id stands for a
  // writer still at work, whose file must stay; the notes file has the same prefix and ending but
  // no id, and the copy in sub lies outside the directory written to.
  const std::string ended = ".vorerudiv-" + std::to_string(endedProcess()) + "-0.tmp";
  const std::string running = ".vorerudiv-" + std::to_string(::getppid()) + "-0.tmp";
  dir.write(ended, "half");
  dir.write(running, "being written");
  dir.write(".vorerudiv-notes.tmp", "not a temporary");
  dir.write("sub/" + ended, "another directory");
  LocalFileSystem fs;
  fs.writeFile(dir.file("out.ldr"), "new");
  EXPECT_FALSE(dir.exists(ended));
  EXPECT_TRUE(dir.exists(running));
  EXPECT_TRUE(dir.exists(".vorerudiv-notes.tmp"));
  EXPECT_TRUE(dir.exists("sub/" + ended));
  EXPECT_EQ(dir.read("out.ldr"), "new");

  // A directory is looked through once per command.
  dir.write(ended, "left by a later crash");
  fs.writeFile(dir.file("out.ldr"), "again");
  EXPECT_TRUE(dir.exists(ended));
  fs.beginCommand();
  fs.writeFile(dir.file("out.ldr"), "next command");
  EXPECT_FALSE(dir.exists(ended));
}

TEST(LocalFileSystemList, YieldsOrdinaryVisibleFilesMatchingTheMaskInCaseFoldedOrder) {
  TempDir dir;
  for (const char* name : {"b.ldr", "A.LDR", "a.ldr", "c.mpd", ".h.ldr", "m.dat", "r.ldr"}) dir.write(name, "0");
  ::chmod(dir.file("r.ldr").c_str(), 0444);
  std::filesystem::create_directory(dir.file("sub.ldr"));
  std::filesystem::create_symlink(dir.file("b.ldr"), dir.file("link.ldr"));
  std::filesystem::create_symlink(dir.file("sub.ldr"), dir.file("dirlink.ldr"));
  // Opening a pipe for reading waits until a writer appears, so a listing that let it through
  // could hang its caller.
  ASSERT_EQ(::mkfifo(dir.file("pipe.ldr").c_str(), 0644), 0);
  LocalFileSystem fs;
  // Links are judged by their target: link.ldr leads to a file and stays, dirlink.ldr leads to a
  // directory and goes. A.LDR and a.ldr are equal once case is folded, and the upper-case name is
  // expected first.
  const std::vector<std::string> expected = {"A.LDR", "a.ldr", "b.ldr", "link.ldr", "r.ldr"};
  EXPECT_EQ(fs.listFiles(dir.path() + "\\*.ldr"), expected);
  EXPECT_EQ(fs.listFiles(dir.path() + "\\*.MPD"), std::vector<std::string>{"c.mpd"});
  // A missing directory gives an empty list, not an error.
  EXPECT_TRUE(fs.listFiles(dir.path() + "\\nowhere\\*.ldr").empty());
}

TEST(LocalFileSystemDirectory, CreatesBesideACaseVariantParentAndSeesItAtOnce) {
  TempDir dir;
  dir.write("lib/PARTS/3001.dat", "");
  LocalFileSystem fs;
  const std::string box = dir.path() + "/lib/parts/b";
  // This miss caches listings in which b does not exist. createDirectory must bring them up to
  // date, because the later lookup as Parts/B has to succeed without a beginCommand.
  EXPECT_FALSE(fs.directoryExists(box));
  fs.createDirectory(box);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/lib/PARTS/b"));
  EXPECT_TRUE(fs.directoryExists(dir.path() + "/lib/Parts/B"));
  fs.writeFile(box + "/3001.nfo", "Stud 0 0 0\r\n");
  EXPECT_EQ(dir.read("lib/PARTS/b/3001.nfo"), "Stud 0 0 0\r\n");
  fs.createDirectory(dir.path() + "/lib/Parts/B");  // an existing one is no error
  // Only the last directory of a path is created; a missing parent is an error.
  EXPECT_EQ(raisedMessage([&] { fs.createDirectory(dir.path() + "/lib/none/b"); }),
            "Cannot create directory \"" + dir.path() + "/lib/none/b\". No such file or directory");
}

TEST(LocalFileSystemDirectory, ThreadsThatCreateWriteAndLookUpAtOnceSeeEveryFile) {
  TempDir dir;
  dir.write("lib/PARTS/3001.dat", "");
  LocalFileSystem fs;
  const std::string box = dir.path() + "/lib/parts/b";
  constexpr int kThreads = 8, kFiles = 12;
  std::vector<std::thread> threads;
  // Each thread touches only its own int, so no lock is needed, and the counts are read after the
  // joins.
  std::vector<int> seen(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because t changes while the threads run.
    threads.emplace_back([&, t] {
      // All eight threads ask for the same directory. At most one can create it, and the others
      // must take the existing one as success.
      fs.createDirectory(box);
      for (int k = 0; k < kFiles; ++k) {
        const std::string name = "/T" + std::to_string(t) + "-" + std::to_string(k) + ".dat";
        fs.writeFile(box + name, name);
        // Asking for Parts/B, in other letter case than on the disk, sends the lookup through the
        // shared listings. A file just written must be found there even while other threads change
        // the same directory.
        seen[t] += fs.fileExists(dir.path() + "/lib/Parts/B" + name) && fs.readFile(box + name) == name;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], kFiles) << t;
  EXPECT_EQ(fs.listFiles(box + "/*.dat").size(), static_cast<size_t>(kThreads * kFiles));
}

}  // namespace
}  // namespace vorerudiv
