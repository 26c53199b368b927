#include "platform/local_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "platform/error.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;
using testing::TempDir;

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
  EXPECT_TRUE(fs.directoryExists(dir.path() + "/lib \\ "));
  EXPECT_EQ(fs.readFile(dir.path() + "/LIB. \\Parts\\3001.dat"), "brick");
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/parts/3001.dat x"));
}

TEST(LocalFileSystemLookup, ByteWiseSmallestNameWinsAmongCaseVariants) {
  TempDir dir;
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
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/B.DAT"));
  dir.write("lib/b.dat", "");
  EXPECT_TRUE(fs.fileExists(dir.path() + "/lib/b.dat"));   // the exact path is always asked
  EXPECT_FALSE(fs.fileExists(dir.path() + "/lib/B.DAT"));  // the listing is the cached one
  fs.beginCommand();
  EXPECT_TRUE(fs.fileExists(dir.path() + "/lib/B.DAT"));
}

TEST(LocalFileSystemRead, ErrorsNameThePathAsTheProgramFormedIt) {
  TempDir dir;
  dir.write("sub/x", "");
  LocalFileSystem fs;
  const std::string missing = dir.path() + "\\missing.ldr";
  EXPECT_EQ(raisedMessage([&] { fs.readFile(missing); }),
            "Cannot open file \"" + missing + "\". No such file or directory");
  const std::string directory = dir.path() + "\\sub";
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(LocalFileSystemWrite, ReplacesTheFileACaseVariantNames) {
  TempDir dir;
  dir.write("Models/CAR.LDR.MODIFIED.LDR", "old");
  LocalFileSystem fs;
  fs.writeFile(dir.path() + "/models/car.ldr.modified.ldr", "new");
  EXPECT_EQ(dir.read("Models/CAR.LDR.MODIFIED.LDR"), "new");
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
  const std::string name = std::string(250, 'a') + ".ldr";
  fs.writeFile(dir.file(name), "long");
  EXPECT_EQ(dir.read(name), "long");
}

TEST(LocalFileSystemWrite, AWritableFileInADirectoryThatTakesNoNewEntryIsRewrittenInPlace) {
  TempDir dir;
  dir.write("locked/out.ldr", "old");
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(dir.file("locked/out.ldr").c_str(), 0666);
  ::chmod(dir.file("locked").c_str(), 0555);
  // The superuser may write any directory, so the write runs as an ordinary user.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    LocalFileSystem fs;
    try {
      fs.writeFile(dir.file("locked/out.ldr"), "new content");
      fs.writeFile(dir.file("locked/fresh.ldr"), "x");
      ::_exit(3);
    } catch (const Error& error) {
      const std::string expected = "Cannot create file \"" + dir.file("locked/fresh.ldr") + "\". Permission denied";
      ::_exit(error.what() == expected ? 0 : 4);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.read("locked/out.ldr"), "new content");
  EXPECT_FALSE(dir.exists("locked/fresh.ldr"));
}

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
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string result = raisedMessage([&] { fs.writeFile(dir.file("out.ldr"), std::string(4096, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result, "Stream write error");
  EXPECT_EQ(dir.read("out.ldr"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(LocalFileSystemList, YieldsOrdinaryVisibleFilesMatchingTheMaskInCaseFoldedOrder) {
  TempDir dir;
  for (const char* name : {"b.ldr", "A.LDR", "a.ldr", "c.mpd", ".h.ldr", "m.dat", "r.ldr"}) dir.write(name, "0");
  ::chmod(dir.file("r.ldr").c_str(), 0444);
  std::filesystem::create_directory(dir.file("sub.ldr"));
  std::filesystem::create_symlink(dir.file("b.ldr"), dir.file("link.ldr"));
  std::filesystem::create_symlink(dir.file("sub.ldr"), dir.file("dirlink.ldr"));
  ASSERT_EQ(::mkfifo(dir.file("pipe.ldr").c_str(), 0644), 0);
  LocalFileSystem fs;
  const std::vector<std::string> expected = {"A.LDR", "a.ldr", "b.ldr", "link.ldr", "r.ldr"};
  EXPECT_EQ(fs.listFiles(dir.path() + "\\*.ldr"), expected);
  EXPECT_EQ(fs.listFiles(dir.path() + "\\*.MPD"), std::vector<std::string>{"c.mpd"});
  EXPECT_TRUE(fs.listFiles(dir.path() + "\\nowhere\\*.ldr").empty());
}

TEST(LocalFileSystemDirectory, CreatesBesideACaseVariantParentAndSeesItAtOnce) {
  TempDir dir;
  dir.write("lib/PARTS/3001.dat", "");
  LocalFileSystem fs;
  const std::string box = dir.path() + "/lib/parts/b";
  EXPECT_FALSE(fs.directoryExists(box));
  fs.createDirectory(box);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/lib/PARTS/b"));
  EXPECT_TRUE(fs.directoryExists(dir.path() + "/lib/Parts/B"));
  fs.writeFile(box + "/3001.nfo", "Stud 0 0 0\r\n");
  EXPECT_EQ(dir.read("lib/PARTS/b/3001.nfo"), "Stud 0 0 0\r\n");
  fs.createDirectory(dir.path() + "/lib/Parts/B");  // an existing one is no error
  EXPECT_EQ(raisedMessage([&] { fs.createDirectory(dir.path() + "/lib/none/b"); }),
            "Cannot create directory \"" + dir.path() + "/lib/none/b\". No such file or directory");
}

}  // namespace
}  // namespace vorerudiv
