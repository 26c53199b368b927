/*
 * Calls the command line program in-process through runCli and checks its exit code, both output
 * streams and the files it writes. The fixture sets up a temporary LDraw library with one boxable
 * brick and two models, one whose bricks cover each other and one with nothing covered. Outputs go
 * beside their model, as .modified.ldr and, with --embed, as .boxed.mpd. The exit code is 0 for a
 * run without errors, 1 when a model or an output failed while others may have succeeded, and 2
 * when the arguments or folders are refused.
 */
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_options.h"
#include "platform/local_file_system.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

// Y points down in LDraw, so the second brick stands on the first. With the fixture's fitting file
// its bottom point lies at -24 + 24 = 0, right on the lower brick's stud at 0. The lower brick
// therefore becomes B\T and the upper one B\B.
constexpr const char* kStack = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
constexpr const char* kLonely = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";

class Cli : public ::testing::Test {
 protected:
  Cli() {
    dir.write("ldraw/parts/b/3001.nfo", "Stud 0 0 0\r\nBottom 0 24 0\r\n");
    // Boxing just needs the variants to exist, so they are empty; the embed test writes text into
    // two of them because there the content is copied.
    for (const char* name : {"3001.dat", "T3001.dat", "B3001.dat"}) dir.write(std::string("ldraw/parts/b/") + name, "");
    dir.write("models/stack.ldr", kStack);
    dir.write("models/lonely.ldr", kLonely);
  }
  /// The models are read, never written: their outputs go beside them.
  void expectSourcesUnchanged() const {
    EXPECT_EQ(dir.read("models/stack.ldr"), kStack);
    EXPECT_EQ(dir.read("models/lonely.ldr"), kLonely);
  }
  // The streams are emptied first, so out and err hold the latest run alone. Files from earlier
  // runs in the same test stay on disk and can affect later ones.
  int run(std::vector<std::string> arguments) {
    out.str("");
    err.str("");
    return runCli(arguments, environment, fs, dir.file("bin/vorerudiv-cli"), out, err);
  }

  testing::TempDir dir;
  // Left as it is, it names no LDraw directory, which the usage row without --ldraw depends on.
  // Tests that need other values set them before calling run.
  CliEnvironment environment;
  LocalFileSystem fs;
  std::ostringstream out, err;
};

TEST_F(Cli, ModelsAreOpenedCheckedAndSavedWhenBoxed) {
  const std::string ldraw = dir.file("ldraw");
  // The missing model stands between two good ones: the run must go on to the last and still end
  // with 1.
  EXPECT_EQ(run({"--ldraw", ldraw, "--log", dir.file("run.log"), dir.file("models/stack.ldr"),
                 dir.file("models/missing.ldr"), dir.file("models/lonely.ldr")}),
            1);
  EXPECT_TRUE(dir.exists("models/stack.ldr.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/lonely.ldr.modified.ldr"));
  EXPECT_EQ(err.str(), "Cannot open file \"" + dir.file("models/missing.ldr") + "\". No such file or directory.\n");
  const std::string log = out.str();
  // 40 characters are the two loading lines, 11 and 17 long with their line ends, and the 12 of
  // the first check line.
  EXPECT_EQ(log.substr(0, 40), "Loading...\nLoaded stack.ldr\nCheck Line 0");
  // The missing model leaves just its two loading lines in the log; its failure goes to standard
  // error and the next model follows at once.
  EXPECT_NE(log.find("\nSaved " + dir.file("models/stack.ldr") +
                     ".modified.ldr\nLoading...\nLoaded missing.ldr\n"
                     "Loading...\nLoaded lonely.ldr\n"),
            std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 15), "Finished task.\n");
  std::string logFile;
  // The log file holds the same text as standard output, but with CRLF line ends.
  for (char c : log) logFile += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(dir.read("run.log"), logFile);
  expectSourcesUnchanged();
}

// Names that differ only in letter case are different files here, and a colon is part of a name:
// each output goes beside its own model under its model's exact name.
TEST_F(Cli, EachOutputIsNamedAfterItsOwnModel) {
  const std::string stack = dir.read("models/stack.ldr");
  const struct {
    const char* name;
    std::string model;
  } rows[] = {{"upper case", "Wall.ldr"}, {"lower case", "wall.ldr"}, {"colon", "car:v2.ldr"}};
  std::vector<std::string> arguments{"--ldraw", dir.file("ldraw")};
  for (const auto& row : rows) {
    // The models are alike except for this first line, which shows later whose content ended up in
    // which output.
    dir.write("models/" + row.model, "0 " + row.model + "\n" + stack);
    arguments.push_back(dir.file("models/" + row.model));
  }
  ASSERT_EQ(run(arguments), 0);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The length is that of the name plus 4: the "0 " before it and the CRLF after it.
    EXPECT_EQ(dir.read("models/" + row.model + ".modified.ldr").substr(0, row.model.size() + 4),
              "0 " + row.model + "\r\n");
  }
  // This name would appear if the part up to the colon were cut off like a drive letter.
  EXPECT_FALSE(dir.exists("models/v2.ldr.modified.ldr"));
}

TEST_F(Cli, BatchRunsDoIt) {
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), "--batch", dir.file("models")}), 0);
  EXPECT_TRUE(dir.exists("models/stack.ldr.modified.ldr"));
  EXPECT_FALSE(dir.exists("models/lonely.ldr.modified.ldr"));
  EXPECT_EQ(err.str(), "");
  expectSourcesUnchanged();
}

TEST_F(Cli, UsageErrors) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string ldraw = dir.file("ldraw");
  const Row rows[] = {
      {"no library", {"model.ldr"}, "the LDraw directory is missing: give --ldraw DIR or set LDRAWDIR"},
      {"nothing to do", {"--ldraw", ldraw}, "nothing to do: give models or --batch DIR"},
      {"both modes", {"--ldraw", ldraw, "--batch", "d", "m.ldr"}, "give either models or --batch DIR, not both"},
      {"missing value", {"--ldraw"}, "option --ldraw needs a value"},
      {"unknown option", {"--fast"}, "unknown option --fast"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(run(row.arguments), 2);
    // The complaint fills the first line of standard error and the usage text comes after it.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "vorerudiv-cli: " + row.message);
    EXPECT_NE(err.str().find("Usage: vorerudiv-cli"), std::string::npos);
    EXPECT_EQ(out.str(), "");
  }
  // The model m.ldr does not exist either, yet the complaint is about the library and the code is
  // 2, so the folder is checked before a model is opened.
  EXPECT_EQ(run({"--ldraw", dir.file("nowhere"), "m.ldr"}), 2);
  EXPECT_EQ(err.str(),
            "vorerudiv-cli: the LDraw directory \"" + dir.file("nowhere") + "\" does not exist\n" + cliUsage());
  EXPECT_EQ(run({"--ldraw", ldraw, "--batch", dir.file("nowhere")}), 2);
  EXPECT_EQ(err.str(),
            "vorerudiv-cli: the batch directory \"" + dir.file("nowhere") + "\" does not exist\n" + cliUsage());
  // Help that was asked for goes to standard output with code 0, unlike the usage text after an
  // error.
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out.str().substr(0, 20), "Usage: vorerudiv-cli");
  EXPECT_EQ(run({"--version"}), 0);
  // The version macro has to be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(out.str(), "vorerudiv-cli " VORERUDIV_TEST_VERSION "\n");
}

// Quiet: one line per model that got through AutoCheck, the error of one that did not, and the
// whole log still in the log file.
TEST_F(Cli, QuietRunSaysWhatBecameOfEachModel) {
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), "--log", dir.file("run.log"), "--quiet", dir.file("models/stack.ldr"),
                 dir.file("models/missing.ldr"), dir.file("models/lonely.ldr")}),
            1);
  // The missing model gets no line here, as it never got through AutoCheck; it shows up on
  // standard error instead.
  EXPECT_EQ(out.str(),
            "stack.ldr: 2 of 2 placements boxed (1 B\\T, 1 B\\B) -> stack.ldr.modified.ldr\n"
            "lonely.ldr: nothing covered, no output written\n");
  EXPECT_EQ(err.str(), "Cannot open file \"" + dir.file("models/missing.ldr") + "\". No such file or directory.\n");
  const std::string log = dir.read("run.log");
  EXPECT_EQ(log.substr(0, 30), "Loading...\r\nLoaded stack.ldr\r\n");
  EXPECT_NE(log.find("Boxed 1 parts (B\\B).\r\n"), std::string::npos);

  // Three bricks are stacked at 0, -24 and -48. The lowest has its stud covered (B\T), the middle
  // one both sides (B\) and the top one its underside (B\B). The 3002 has no fitting file in this
  // library, so it counts among the 4 placements but is not boxed.
  dir.write("models/house.mpd",
            "0 FILE house.mpd\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
            "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n1 4 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
            "1 4 0 -24 90 1 0 0 0 1 0 0 0 1 3002.dat\n");
  // The run above left stack.ldr.modified.ldr in this folder. It is not reported as a model, so a
  // batch passes over such outputs; the rest come in name order.
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), "--quiet", "--batch", dir.file("models")}), 0);
  EXPECT_EQ(out.str(),
            "house.mpd: 3 of 4 placements boxed (1 B\\, 1 B\\T, 1 B\\B) -> house.mpd.modified.ldr\n"
            "lonely.ldr: nothing covered, no output written\n"
            "stack.ldr: 2 of 2 placements boxed (1 B\\T, 1 B\\B) -> stack.ldr.modified.ldr\n");
  EXPECT_EQ(err.str(), "");
}

// Embed: beside each output a document that carries the variants it names; none where nothing
// was written, and a document that cannot be written is an error of its own.
TEST_F(Cli, EmbedWritesASelfContainedDocumentBesideEachOutput) {
  dir.write("ldraw/parts/b/T3001.dat", "0 studs covered\n");
  dir.write("ldraw/parts/b/B3001.dat", "0 underside covered\n");
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), "--embed", dir.file("models/stack.ldr"), dir.file("models/lonely.ldr")}),
            0);
  // The embedded document opens with a file line for the model and repeats the modified text
  // unchanged. The variants follow in the order in which that text names them.
  EXPECT_EQ(dir.read("models/stack.ldr.boxed.mpd"),
            "0 FILE stack.ldr\r\n" + dir.read("models/stack.ldr.modified.ldr") +
                "0 FILE B\\T3001.dat\r\n0 studs covered\r\n0 FILE B\\B3001.dat\r\n0 underside covered\r\n");
  EXPECT_FALSE(dir.exists("models/lonely.ldr.boxed.mpd"));
  EXPECT_NE(out.str().find("\nWrote " + dir.file("models/stack.ldr") + ".boxed.mpd\n"), std::string::npos);

  // With the stacked bricks as its content, this model now gets an output too, and so a document
  // to embed.
  dir.write("models/lonely.ldr", dir.read("models/stack.ldr"));
  // Creating a file inside it turns the target name into a folder, so the document cannot be
  // written there. The modified model is still saved and reported; the failure shows in exit code
  // 1 and on standard error.
  dir.write("models/lonely.ldr.boxed.mpd/.keep", "");
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), "--quiet", "--embed", "--batch", dir.file("models")}), 1);
  EXPECT_TRUE(dir.exists("models/stack.ldr.boxed.mpd"));
  EXPECT_EQ(out.str(),
            "lonely.ldr: 2 of 2 placements boxed (1 B\\T, 1 B\\B) -> lonely.ldr.modified.ldr\n"
            "stack.ldr: 2 of 2 placements boxed (1 B\\T, 1 B\\B) -> stack.ldr.modified.ldr\n"
            "stack.ldr: self-contained document -> stack.ldr.boxed.mpd\n");
  // The first run's .boxed.mpd lies in the batch folder as well and must not be taken for a model.
  EXPECT_FALSE(dir.exists("models/stack.ldr.boxed.mpd.modified.ldr"));
  // The batch run names its models with a backslash, as the window's Do It does.
  EXPECT_EQ(err.str(), "Cannot create file \"" + dir.file("models") + "\\lonely.ldr.boxed.mpd\". Is a directory.\n");
}

// A library without its box folder boxes nothing: the user is told how to make one.
TEST_F(Cli, LibraryWithoutBoxFolderGetsTheCommandThatMakesOne) {
  // The parts folder exists but has no b inside. The blank in the library's name shows why the
  // suggested command puts the path in quotes.
  dir.write("my ldraw/parts/3001.dat", "");
  EXPECT_EQ(run({"--ldraw", dir.file("my ldraw"), "--quiet", dir.file("models/stack.ldr")}), 0);
  EXPECT_EQ(err.str(), "vorerudiv-cli: the LDraw directory \"" + dir.file("my ldraw") +
                           "\" has no parts/b folder of box variants and fitting files, so nothing is boxed; make one "
                           "with: vorerudiv-fit --ldraw '" +
                           dir.file("my ldraw") + "'\n");
  EXPECT_EQ(out.str(), "stack.ldr: nothing covered, no output written\n");
  // The box folder is recognised whatever its letter case, so the hint stays away although x.nfo
  // fits no part of the model.
  dir.write("upper/PARTS/B/x.nfo", "");
  EXPECT_EQ(run({"--ldraw", dir.file("upper"), "--quiet", dir.file("models/stack.ldr")}), 0);
  EXPECT_EQ(err.str(), "");
}

// Progress goes to standard error when that is a terminal, unless the log runs on the same
// terminal; a long model shows it, and at the end the line is wiped.
TEST_F(Cli, ProgressOfALongModelOnATerminal) {
  std::string model;
  // Bare type 0 lines give the check nothing to box, so whatever reaches standard error here is
  // progress.
  for (int i = 0; i <= 100000; ++i) model += "0\n";
  dir.write("models/long.ldr", model);
  struct Row {
    const char* name;
    bool quiet, errorIsTerminal, outputIsTerminal, shown;
  };
  const Row rows[] = {
      {"quiet on a terminal", true, true, true, true},
      {"log redirected", false, true, false, true},
      {"log on the same terminal", false, true, true, false},
      {"standard error redirected", true, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Progress needs standard error on a terminal and either --quiet or a redirected standard
    // output, because otherwise the log lines would run into it.
    environment.errorIsTerminal = row.errorIsTerminal;
    environment.outputIsTerminal = row.outputIsTerminal;
    std::vector<std::string> arguments{"--ldraw", dir.file("ldraw"), dir.file("models/long.ldr")};
    if (row.quiet) arguments.insert(arguments.begin(), "--quiet");
    EXPECT_EQ(run(arguments), 0);
    const std::string shown = err.str();
    EXPECT_EQ(shown.find("vorerudiv-cli: checking for covered undersides 0%") != std::string::npos, row.shown);
    EXPECT_EQ(shown.empty(), !row.shown);
    if (row.shown) {
      // These four characters return to the start of the line and erase it to its end.
      EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K");
    }
  }
}

TEST_F(Cli, LdrawDirFromTheEnvironmentUnlessGiven) {
  environment.ldrawDirectory = dir.file("ldraw");
  EXPECT_EQ(run({dir.file("models/stack.ldr")}), 0);
  EXPECT_TRUE(dir.exists("models/stack.ldr.modified.ldr"));
  EXPECT_NE(out.str().find("Found " + dir.file("ldraw") + "\\Parts\\B\\T3001.dat"), std::string::npos) << out.str();

  // This folder would end the run with code 2 if it were used, so a 0 proves that --ldraw takes
  // precedence.
  environment.ldrawDirectory = dir.file("nowhere");
  EXPECT_EQ(run({"--ldraw", dir.file("ldraw"), dir.file("models/stack.ldr")}), 0);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace vorerudiv
