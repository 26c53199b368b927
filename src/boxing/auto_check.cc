#include "boxing/auto_check.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "boxing/base_dir.h"
#include "boxing/colour_table.h"
#include "boxing/fitting_library.h"
#include "boxing/library_paths.h"
#include "boxing/model_section.h"
#include "boxing/part_files.h"
#include "boxing/pass_labels.h"
#include "boxing/placement.h"
#include "boxing/point_key.h"
#include "boxing/point_set.h"
#include "boxing/replace.h"
#include "boxing/transparency.h"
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

// The collection pass learns once what the later passes ask of every line: whether it is an
// eligible placement, which part it names, and whether its studs and its underside are covered.
// A pass trusts this for a line only while the line is the one the collection pass read; a line
// that Replace rewrote is looked at afresh.
class AutoCheck {
 public:
  explicit AutoCheck(Session& session)
      : session_(session),
        library_(session.fileSystem),
        parts_(library_, session.BaseDir),
        transparency_(readColourTable(session.fileSystem, session.BaseDir), session.document) {}

  void collectPoints();
  void markCovered(Pass pass);
  FittingLibrary& library() { return library_; }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr std::size_t kLinesBeforeEstimate = 4096;

  // A collected placement: the positions of its fitting points, and what they were found to cover.
  struct Placement {
    FittingLibrary::FittingFile* fitting;
    std::size_t firstPoint;  // into points_ while collecting
    bool studsCovered = false, undersideCovered = false;
  };
  // An eligible line as the collection pass read it.
  struct Eligible {
    PartFiles::Id part;  // field 15 as it stands
    std::uint32_t section;
    std::uint32_t placement;  // kNone unless its points were collected from its own fitting file
  };
  // A line as the collection pass read it: where its text was, so that a rewritten line is told
  // apart (Replace gives it new text, and the old stays where it was until the command ends).
  struct Line {
    const char* text;
    std::uint32_t eligible;  // into eligible_, kNone for any other line
    bool beginsSection;
  };
  // A side point waiting for its position; a short queue lets the table's cache misses overlap.
  struct Pending {
    PointSet::Located where;
    std::size_t point;
    bool top;
  };

  void collectPlacement(std::uint32_t section, const PlacementParameters& placement,
                        FittingLibrary::FittingFile& fitting);
  void queue(std::uint32_t section, const PointKey& key, bool top);
  void place(const Pending& pending);
  void flushQueue();
  /// Adds the Bottom points of every part whose underside is closed: each of them meets a Stud or
  /// Top point of its section. Through an open underside the studs below stay in sight.
  void collectClosedUndersides();
  /// Notes for every collected placement whether its studs and its underside are covered.
  void decideCoverage();
  bool isCollectedCovered(Pass pass, const Placement& placement) const;
  /// A line the collection pass did not see as it is now: examined from its text.
  bool examineAfresh(Pass pass, std::string_view line, std::uint32_t& section);
  /// True when every point the pass seeks for the placement is among the collected keys.
  bool isCovered(Pass pass, std::uint32_t section, const PlacementParameters& placement,
                 FittingLibrary::FittingFile& fitting) const;

  Session& session_;
  FittingLibrary library_;
  PartFiles parts_;
  Transparency transparency_;
  PointSet keys_;  // lstPoints
  std::vector<Line> lines_;
  std::vector<Eligible> eligible_;
  std::vector<Placement> placements_;
  std::vector<PointSet::Position> points_;  // of each collected fitting line; freed once decided
  static constexpr std::size_t kQueueLength = 32;
  std::array<Pending, kQueueLength> queue_{};
  std::size_t queueStart_ = 0;  // points placed so far
  std::size_t queueEnd_ = 0;    // points queued so far
};

std::string_view decimal(std::size_t value, char (&buffer)[24]) {
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

void AutoCheck::collectPoints() {
  Document& document = session_.document;
  const size_t lineCount = document.count();
  // Room for every line at once: pages are only taken as the records fill them, and a vector
  // that grows step by step has the system clear twice the memory it ends with.
  lines_.reserve(lineCount);
  eligible_.reserve(lineCount);
  placements_.reserve(lineCount);
  std::uint32_t section = 0;
  char number[24];
  PassProgress progress(session_.progress, passName(Pass::Collection), lineCount);
  for (size_t i = 0; i < lineCount; ++i) {
    progress.at(i);
    // An eighth of the way, the table is made as large as the whole model will likely need, and
    // an eighth more, so that it is not grown step by step nor once more at the very end.
    if (i == lineCount / 8 && i >= kLinesBeforeEstimate) {
      const size_t estimate = keys_.positionCount() * (lineCount / i);
      keys_.reserve(estimate + estimate / 8);
      const size_t points = points_.size() * (lineCount / i);
      points_.reserve(points + points / 8);
    }
    session_.log.append("Check Line ", decimal(i, number));
    const std::string_view line = document.line(i);
    const LineFields fields = splitFields(line);
    const bool beginsSection = beginsModelSection(fields);
    if (beginsSection) ++section;
    lines_.push_back(Line{line.data(), kNone, beginsSection});
    if (!isEligiblePlacement(line, fields, transparency_, section)) continue;
    const std::string_view name = field(fields, 15);
    lines_.back().eligible = static_cast<std::uint32_t>(eligible_.size());
    eligible_.push_back(Eligible{parts_.id(name), section, kNone});
    const std::string_view part = partOfBoxName(name);
    if (part.size() <= 4) continue;
    const PartFiles::Id files = part.size() == name.size() ? eligible_.back().part : parts_.id(part);
    session_.log.append("Searching for ", parts_.fittingPath(files));
    if (!parts_.hasFitting(files)) continue;
    const PlacementParameters placement = readPlacementParameters(fields);
    FittingLibrary::FittingFile& fitting = parts_.fitting(files);
    // A boxed name's passes read another fitting file than the one collected here.
    if (files == eligible_.back().part) eligible_.back().placement = static_cast<std::uint32_t>(placements_.size());
    collectPlacement(section, placement, fitting);
  }
  flushQueue();
  collectClosedUndersides();
  decideCoverage();
}

void AutoCheck::collectPlacement(std::uint32_t section, const PlacementParameters& placement,
                                 FittingLibrary::FittingFile& fitting) {
  placements_.push_back(Placement{&fitting, points_.size()});
  for (size_t k = 0; k < fitting.count(); ++k) {
    const FittingPoint& point = fitting.point(k);
    const PointKey key = pointKey(*passLabel(Pass::Collection, point), placement, point);
    if (point.kind == FittingKind::Other) {
      keys_.add(section, key);
      points_.push_back(0);
    } else {
      // A Bottom point gets its position now and its side once the underside is known closed.
      queue(section, key, point.kind != FittingKind::Bottom);
    }
  }
}

void AutoCheck::queue(std::uint32_t section, const PointKey& key, bool top) {
  // The oldest point goes in as a new one comes, its slot fetched a queue's length ago.
  Pending& next = queue_[queueEnd_ % kQueueLength];
  if (queueStart_ + kQueueLength == queueEnd_) {
    place(next);
    ++queueStart_;
  }
  next = Pending{keys_.locate(section, key), points_.size(), top};
  ++queueEnd_;
  points_.push_back(0);
}

void AutoCheck::place(const Pending& pending) {
  const PointSet::Position position = keys_.position(pending.where);
  points_[pending.point] = position;
  if (pending.top) keys_.addSide(position, PointSet::kTopSide);
}

void AutoCheck::flushQueue() {
  for (; queueStart_ != queueEnd_; ++queueStart_) place(queue_[queueStart_ % kQueueLength]);
}

void AutoCheck::collectClosedUndersides() {
  // Every stud and top is known by now. Deciding reads only top sides and collecting writes only
  // bottom sides, so each underside can be collected as soon as it is decided.
  for (const Placement& placement : placements_) {
    const size_t count = placement.fitting->count();
    bool closed = true;
    for (size_t k = 0; closed && k < count; ++k) {
      if (placement.fitting->point(k).kind != FittingKind::Bottom) continue;
      closed = keys_.hasSide(points_[placement.firstPoint + k], PointSet::kTopSide);
    }
    if (!closed) continue;
    for (size_t k = 0; k < count; ++k) {
      if (placement.fitting->point(k).kind != FittingKind::Bottom) continue;
      keys_.addSide(points_[placement.firstPoint + k], PointSet::kBottomSide);
    }
  }
}

void AutoCheck::decideCoverage() {
  for (Placement& placement : placements_) {
    placement.studsCovered = placement.undersideCovered = true;
    for (size_t k = 0; k < placement.fitting->count(); ++k) {
      const PointSet::Position position = points_[placement.firstPoint + k];
      switch (placement.fitting->point(k).kind) {
        case FittingKind::Stud:
          placement.studsCovered = placement.studsCovered && keys_.hasSide(position, PointSet::kBottomSide);
          break;
        case FittingKind::Bottom:
          placement.undersideCovered = placement.undersideCovered && keys_.hasSide(position, PointSet::kTopSide);
          break;
        default:
          // A Top point is never sought; a point of its own kind finds its own collected key.
          break;
      }
    }
  }
  points_ = {};
}

bool AutoCheck::isCollectedCovered(Pass pass, const Placement& placement) const {
  switch (pass) {
    case Pass::Full:
      return placement.studsCovered && placement.undersideCovered;
    case Pass::Stud:
      return placement.studsCovered;
    case Pass::Bottom:
      return placement.undersideCovered;
    case Pass::Collection:
      break;
  }
  return false;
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
    if (i >= lines_.size() || lines_[i].text != line.data()) {
      if (examineAfresh(pass, line, section)) document.setChecked(i, true);
      continue;
    }
    if (lines_[i].beginsSection) ++section;
    if (lines_[i].eligible == kNone) continue;
    const Eligible& eligible = eligible_[lines_[i].eligible];
    session_.log.append("Searching for ", parts_.probePath(eligible.part));
    if (!parts_.hasProbe(eligible.part) || !parts_.hasFitting(eligible.part)) continue;
    bool covered = false;
    if (eligible.placement != kNone) {
      covered = isCollectedCovered(pass, placements_[eligible.placement]);
    } else {
      const PlacementParameters placement = readPlacementParameters(splitFields(line));
      covered = isCovered(pass, section, placement, parts_.fitting(eligible.part));
    }
    if (covered) document.setChecked(i, true);
  }
}

bool AutoCheck::examineAfresh(Pass pass, std::string_view line, std::uint32_t& section) {
  const LineFields fields = splitFields(line);
  if (beginsModelSection(fields)) ++section;
  if (!isEligiblePlacement(line, fields, transparency_, section)) return false;
  const PartFiles::Id part = parts_.id(field(fields, 15));
  session_.log.append("Searching for ", parts_.probePath(part));
  if (!parts_.hasProbe(part) || !parts_.hasFitting(part)) return false;
  const PlacementParameters placement = readPlacementParameters(fields);
  return isCovered(pass, section, placement, parts_.fitting(part));
}

bool AutoCheck::isCovered(Pass pass, std::uint32_t section, const PlacementParameters& placement,
                          FittingLibrary::FittingFile& fitting) const {
  for (size_t k = 0; k < fitting.count(); ++k) {
    // Parsed before the kind is looked at: a skipped kind must still carry valid numbers.
    const FittingPoint& point = fitting.point(k);
    const auto label = passLabel(pass, point);
    if (!label) continue;
    if (!keys_.contains(section, pointKey(*label, placement, point))) return false;
  }
  return true;
}

void replaceWith(Session& session, FittingLibrary& library, std::string_view prefix) {
  session.BoxPrefix = prefix;
  replaceMarked(session, library);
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
  replaceWith(session, check.library(), kFullBoxPrefix);
  check.markCovered(Pass::Stud);
  replaceWith(session, check.library(), kStudsCoveredPrefix);
  check.markCovered(Pass::Bottom);
  replaceWith(session, check.library(), kUndersideCoveredPrefix);

  Document& document = session.document;
  for (size_t i = 0; i < document.count(); ++i) document.setChecked(i, false);
  if (session.BoxedTotal > 0) {
    document.appendLine("0 // Boxed Total " + std::to_string(session.BoxedTotal) + " parts by VORerudiv v2010a.");
    document.appendLine("0");
  }
}

}  // namespace vorerudiv
