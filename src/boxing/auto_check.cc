#include "boxing/auto_check.h"

#include <cstdint>
#include <string>
#include <vector>

#include "boxing/base_dir.h"
#include "boxing/fitting_library.h"
#include "boxing/library_paths.h"
#include "boxing/model_section.h"
#include "boxing/pass_labels.h"
#include "boxing/placement.h"
#include "boxing/point_key.h"
#include "boxing/point_set.h"
#include "boxing/replace.h"
#include "commands/busy_cursor.h"
#include "commands/progress.h"
#include "commands/scope_exit.h"
#include "commands/session.h"
#include "model/box_library.h"
#include "platform/file_system.h"

namespace vorerudiv {
namespace {

// How the progress of a marking pass is shown.
std::string_view passName(Pass pass) {
  switch (pass) {
    case Pass::Collection:
      return "collecting fitting points";
    case Pass::Full:
      return "checking for full boxes";
    case Pass::Stud:
      return "checking for covered studs";
    case Pass::Bottom:
      return "checking for covered undersides";
  }
  return {};
}

class AutoCheck {
 public:
  explicit AutoCheck(Session& session) : session_(session), library_(session.fileSystem) {}

  void collectPoints();
  void markCovered(Pass pass);

 private:
  /// True when every point the pass seeks for the placement is among the collected keys.
  bool isCovered(Pass pass, std::uint32_t section, const PlacementParameters& placement,
                 FittingLibrary::FittingFile& fitting);

  /// Adds the Bottom points of every part whose underside is closed: each of them meets a Stud or
  /// Top point of its section. Through an open underside the studs below stay in sight.
  void collectClosedUndersides();

  // The Bottom points of one placement, waiting until every stud and top is known.
  struct Underside {
    std::uint32_t section;
    size_t begin, end;  // into bottoms_
    bool closed;
  };

  Session& session_;
  FittingLibrary library_;
  PointSet points_;  // lstPoints
  std::vector<PointKey> bottoms_;
  std::vector<Underside> undersides_;
};

void AutoCheck::collectPoints() {
  Document& document = session_.document;
  const size_t lineCount = document.count();
  std::uint32_t section = 0;
  PassProgress progress(session_.progress, passName(Pass::Collection), lineCount);
  for (size_t i = 0; i < lineCount; ++i) {
    progress.at(i);
    session_.log.append("Check Line " + std::to_string(i));
    const std::string_view line = document.line(i);
    const LineFields fields = splitFields(line);
    if (beginsModelSection(fields)) ++section;
    if (!isEligiblePlacement(line, fields)) continue;
    const std::string_view part = partOfBoxName(field(fields, 15));
    if (part.size() <= 4) continue;
    const std::string fittingPath = fittingFilePath(session_.BaseDir, part);
    session_.log.append("Searching for " + fittingPath);
    if (!library_.fileExists(part, fittingPath)) continue;
    const PlacementParameters placement = readPlacementParameters(fields);
    FittingLibrary::FittingFile& fitting = library_.fittingFile(fittingPath);
    const size_t begin = bottoms_.size();
    for (size_t k = 0; k < fitting.count(); ++k) {
      const FittingPoint& point = fitting.point(k);
      const PointKey key = pointKey(*passLabel(Pass::Collection, point), placement, point);
      if (point.kind == FittingKind::Bottom) {
        bottoms_.push_back(key);
      } else {
        points_.add(section, key);
      }
    }
    if (bottoms_.size() != begin) undersides_.push_back({section, begin, bottoms_.size(), false});
  }
  collectClosedUndersides();
}

void AutoCheck::collectClosedUndersides() {
  // Every stud and top is known by now. The Bottom points go in only after every underside is
  // decided, so the lookup table is built once for the questions and once for the answers.
  for (Underside& underside : undersides_) {
    underside.closed = true;
    for (size_t k = underside.begin; underside.closed && k < underside.end; ++k) {
      PointKey stud = bottoms_[k];
      stud.label = kTopSide;
      underside.closed = points_.contains(underside.section, stud);
    }
  }
  for (const Underside& underside : undersides_) {
    if (!underside.closed) continue;
    for (size_t k = underside.begin; k < underside.end; ++k) points_.add(underside.section, bottoms_[k]);
  }
  bottoms_ = {};
  undersides_ = {};
}

void AutoCheck::markCovered(Pass pass) {
  Document& document = session_.document;
  const size_t lineCount = document.count();
  std::uint32_t section = 0;
  PassProgress progress(session_.progress, passName(pass), lineCount);
  for (size_t i = 0; i < lineCount; ++i) {
    progress.at(i);
    // The full pass keeps marks set by hand; the later passes decide every line afresh.
    if (pass != Pass::Full) document.setChecked(i, false);
    const std::string_view line = document.line(i);
    const LineFields fields = splitFields(line);
    if (beginsModelSection(fields)) ++section;
    if (!isEligiblePlacement(line, fields)) continue;
    const std::string_view part = field(fields, 15);
    const std::string probePath = boxPartProbePath(session_.BaseDir, part);
    session_.log.append("Searching for " + probePath);
    if (!library_.fileExists(part, probePath)) continue;
    const std::string fittingPath = fittingFilePath(session_.BaseDir, part);
    if (!library_.fileExists(part, fittingPath)) continue;
    const PlacementParameters placement = readPlacementParameters(fields);
    if (isCovered(pass, section, placement, library_.fittingFile(fittingPath))) document.setChecked(i, true);
  }
}

bool AutoCheck::isCovered(Pass pass, std::uint32_t section, const PlacementParameters& placement,
                          FittingLibrary::FittingFile& fitting) {
  for (size_t k = 0; k < fitting.count(); ++k) {
    // Parsed before the kind is looked at: a skipped kind must still carry valid numbers.
    const FittingPoint& point = fitting.point(k);
    const auto label = passLabel(pass, point);
    if (!label) continue;
    if (!points_.contains(section, pointKey(*label, placement, point))) return false;
  }
  return true;
}

void replaceWith(Session& session, std::string_view prefix) {
  session.BoxPrefix = prefix;
  cmdReplaceClick(session);
}

}  // namespace

void cmdFittingsClick(Session& session) {
  if (!session.fileSystem.directoryExists(session.txtBaseDir)) return;
  GetBaseDir(session);
  // Declared first so that it runs last: the cursor is back before "Finished task." is logged.
  ScopeExit finished([&session] { session.log.append("Finished task."); });
  BusyCursor busy(session.host);

  AutoCheck check(session);
  session.BoxedTotal = 0;
  check.collectPoints();
  check.markCovered(Pass::Full);
  replaceWith(session, kFullBoxPrefix);
  check.markCovered(Pass::Stud);
  replaceWith(session, kStudsCoveredPrefix);
  check.markCovered(Pass::Bottom);
  replaceWith(session, kUndersideCoveredPrefix);

  Document& document = session.document;
  for (size_t i = 0; i < document.count(); ++i) document.setChecked(i, false);
  if (session.BoxedTotal > 0) {
    document.appendLine("0 // Boxed Total " + std::to_string(session.BoxedTotal) + " parts by VORerudiv v2010a.");
    document.appendLine("0");
  }
}

}  // namespace vorerudiv
