#include "support/auto_check_run.h"

#include <string>
#include <vector>

#include "boxing/auto_check.h"
#include "commands/command_boundary.h"
#include "commands/session.h"
#include "model/box_library.h"
#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "model/line_update.h"
#include "model/number_text.h"
#include "platform/error.h"
#include "platform/path_text.h"
#include "support/memory_file_system.h"
#include "support/quiet_host.h"
#include "support/require.h"
#include "support/watched_file_system.h"

namespace vorerudiv::fuzzing {
namespace {

constexpr std::string_view kPrefixes[] = {kFullBoxPrefix, kStudsCoveredPrefix, kUndersideCoveredPrefix};

/// The error box text of the errors that malformed numbers raise: "TEXT." as the box shows it.
bool isNumberError(std::string_view box) {
  return box == "Floating point overflow." || box == "Invalid floating point operation." ||
         box.ends_with("' is not a valid floating point value.") || box.ends_with("' is not a valid integer value.");
}

/// True when a second run must find nothing more: every number of a type-1 line that reads is
/// already coordinate text, so a rewritten line stands where the old one stood, and no name
/// starts with a letter that a box prefix would run into ("B\" + "T..." reads as "B\T" + "...").
bool rewritesKeepPlaces(const Session& session) {
  const Document& document = session.document;
  for (size_t i = 0; i < document.count(); ++i) {
    const std::string_view line = document.line(i);
    if (ldLineType(line) != 1) continue;
    const LineFields fields = splitFields(line);
    const std::string_view name = fields[14];
    if (!isBox(name) && !name.empty() && (asciiLower(name[0]) == 't' || asciiLower(name[0]) == 'b')) return false;
    for (size_t f = 2; f < 14; ++f) {
      try {
        if (FloatToLDraw(readNumber(fields[f])) != fields[f]) return false;
      } catch (const Error&) {
        return false;
      }
    }
  }
  return true;
}

std::vector<std::string> linesOf(const Document& document) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < document.count(); ++i) lines.emplace_back(document.line(i));
  return lines;
}

/// True when `now` is `before` or one of its box variants.
bool isSameOrBoxed(const std::string& before, const std::string& now) {
  if (now == before) return true;
  if (ldLineType(before) != 1) return false;
  const std::string name(ldExtractFromLine(before, 15));
  for (const std::string_view prefix : kPrefixes) {
    if (now == ldLineUpdate(before, 15, std::string(prefix) + name)) return true;
  }
  return false;
}

/// Runs AutoCheck once; false when it raised, which must be a number error.
bool runChecked(Session& session, QuietHost& host) {
  const size_t errors = host.errors.size();
  if (runCommand(session, cmdFittingsClick)) return true;
  require(host.errors.size() == errors + 1, "AutoCheck failed without an error box");
  require(isNumberError(host.errors.back()), "AutoCheck raised an error that no number explains", host.errors.back());
  return false;
}

void checkFirstRun(const std::vector<std::string>& before, const Session& session) {
  const std::vector<std::string> after = linesOf(session.document);
  require(after.size() >= before.size(), "AutoCheck removed lines");
  int boxed = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    require(isSameOrBoxed(before[i], after[i]), "a line became something other than its box variant", after[i]);
    if (after[i] != before[i]) ++boxed;
  }
  require(boxed == session.BoxedTotal, "the boxed total is not the number of boxed lines");
  for (size_t i = before.size(); i < after.size(); ++i) {
    const bool summary = after[i].starts_with("0 // Boxed ") || (after[i] == "0" && i + 1 == after.size());
    require(summary, "AutoCheck added a line that is no summary", after[i]);
  }
}

}  // namespace

void checkAutoCheck(FileSystem& fileSystem, const std::string& library, std::string_view model) {
  WatchedFileSystem watched(fileSystem);
  QuietHost host;
  Session session(watched, host, library + "/../bin/vorerudiv");
  session.txtBaseDir = library;
  session.document.loadFromBytes(std::string(model));
  const std::vector<std::string> before = linesOf(session.document);
  const bool stable = rewritesKeepPlaces(session);

  const bool ran = runChecked(session, host);
  require(watched.changed.empty(), "AutoCheck wrote to the file system",
          watched.changed.empty() ? "" : watched.changed[0]);
  for (const std::string& path : watched.asked) {
    require(path == library || liesBelow(path, library), "AutoCheck looked outside the library", path);
  }
  if (!ran) return;
  checkFirstRun(before, session);
  if (!stable) return;

  const std::vector<std::string> boxed = linesOf(session.document);
  require(runChecked(session, host), "a second AutoCheck raised where the first did not");
  require(session.BoxedTotal == 0 && linesOf(session.document) == boxed, "a second AutoCheck boxed more");
}

}  // namespace vorerudiv::fuzzing
