/*
 * Collects the model's fitting points as text keys, then walks the document three times, checking
 * each eligible line whose points for that pass are all among the keys. After each walk
 * cmdReplaceClick runs with that pass's box prefix, before the next walk begins. The keys are
 * gathered once, ahead of the first replacement, and later walks only read them. A key starts with
 * the section number, so both kinds of walk must count sections alike.
 */
#include "literal_auto_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boxing/base_dir.h"
#include "boxing/colour_table.h"
#include "boxing/library_paths.h"
#include "boxing/model_section.h"
#include "boxing/pass_labels.h"
#include "boxing/placement.h"
#include "boxing/point_key.h"
#include "boxing/replace.h"
#include "boxing/transparency.h"
#include "commands/busy_cursor.h"
#include "commands/scope_exit.h"
#include "commands/session.h"
#include "document/text_file.h"
#include "platform/file_system.h"

namespace vorerudiv {
namespace {

class LiteralAutoCheck {
 public:
  explicit LiteralAutoCheck(Session& session)
      : session_(session), transparency_(readColourTable(session.fileSystem, session.BaseDir), session.document) {}

  void collectPoints() {
    Document& document = session_.document;
    unsigned section = 0;
    for (size_t i = 0; i < document.count(); ++i) {
      session_.log.append("Check Line " + std::to_string(i));
      const std::string_view line = document.line(i);
      const LineFields fields = splitFields(line);
      if (beginsModelSection(fields)) ++section;
      if (!isEligiblePlacement(line, fields, transparency_, section)) continue;
      const std::string_view part = partOfBoxName(field(fields, 15));
      if (part.size() <= 4) continue;
      const std::string fittingPath = fittingFilePath(session_.BaseDir, part);
      session_.log.append("Searching for " + fittingPath);
      // A part without a fitting file adds no keys, so it can cover nothing.
      if (!exists(part, fittingPath)) continue;
      const PlacementParameters placement = readPlacementParameters(fields);
      readFitting(fittingPath);
      std::vector<std::string> bottoms;
      for (const std::string_view fittingLine : lstNfo_) {
        const FittingPoint point = readFittingPoint(fittingLine);
        // The dereference relies on passLabel giving a label for every point in the Collection
        // pass.
        const std::string key = keyText(section, *passLabel(Pass::Collection, point), placement, point);
        if (point.kind == FittingKind::Bottom) {
          // Where a stud or a top of the section would have to be for the underside to be closed.
          bottoms.push_back(keyText(section, "T ", placement, point));
        } else {
          lstPoints_.push_back(key);
        }
      }
      if (!bottoms.empty()) undersides_.push_back(std::move(bottoms));
    }
    collectClosedUndersides();
  }

  // A part's Bottom points cover studs only when every one of them meets a Stud or Top point:
  // through an open underside the studs below stay in sight.
  void collectClosedUndersides() {
    // All undersides are judged before any is added, so every search runs over the collected
    // points alone.
    std::vector<bool> closed;
    for (const std::vector<std::string>& bottoms : undersides_) {
      closed.push_back(std::all_of(bottoms.begin(), bottoms.end(), [this](const std::string& top) {
        return std::find(lstPoints_.begin(), lstPoints_.end(), top) != lstPoints_.end();
      }));
    }
    for (size_t u = 0; u < undersides_.size(); ++u) {
      if (!closed[u]) continue;
      // In section 12 a key begins "12", newline, "T ": the newline is at index 2 and the letter
      // to change at index 3.
      for (std::string& bottom : undersides_[u]) {
        // The key with the "B " label: the section's line, then "B " in place of "T ".
        bottom[bottom.find('\n') + 1] = 'B';
        lstPoints_.push_back(std::move(bottom));
      }
    }
    undersides_.clear();
  }

  // Needs collectPoints to have run, since it only looks keys up.
  void markCovered(Pass pass) {
    Document& document = session_.document;
    unsigned section = 0;
    for (size_t i = 0; i < document.count(); ++i) {
      // The Full pass leaves existing marks alone, so a line checked beforehand stays checked for
      // the first replacement. The other passes clear each line first, or marks from the pass
      // before would carry over.
      if (pass != Pass::Full) document.setChecked(i, false);
      const std::string_view line = document.line(i);
      const LineFields fields = splitFields(line);
      if (beginsModelSection(fields)) ++section;
      if (!isEligiblePlacement(line, fields, transparency_, section)) continue;
      const std::string_view part = field(fields, 15);
      const std::string probePath = boxPartProbePath(session_.BaseDir, part);
      session_.log.append("Searching for " + probePath);
      if (!exists(part, probePath)) continue;
      // Both paths use the name as it now stands in the line, whereas collectPoints goes through
      // partOfBoxName first.
      const std::string fittingPath = fittingFilePath(session_.BaseDir, part);
      if (!exists(part, fittingPath)) continue;
      const PlacementParameters placement = readPlacementParameters(fields);
      readFitting(fittingPath);
      // Stays false when the pass has a label for none of the points, so such a part is checked.
      // Otherwise the first missing key settles it.
      bool uncovered = false;
      for (const std::string_view fittingLine : lstNfo_) {
        const FittingPoint point = readFittingPoint(fittingLine);
        const auto label = passLabel(pass, point);
        if (!label) continue;
        const std::string sought = keyText(section, *label, placement, point);
        uncovered = std::find(lstPoints_.begin(), lstPoints_.end(), sought) == lstPoints_.end();
        if (uncovered) break;
      }
      if (!uncovered) document.setChecked(i, true);
    }
  }

 private:
  bool exists(std::string_view part, const std::string& path) {
    // A name that fails staysInLibrary counts as missing, and the file system is not asked about
    // it.
    return staysInLibrary(part) && session_.fileSystem.fileExists(path);
  }

  // The lines in lstNfo_ are views into nfoBytes_, so the two change together and each call ends
  // the life of the earlier views.
  void readFitting(const std::string& path) {
    nfoBytes_ = session_.fileSystem.readFile(path);
    lstNfo_ = splitTextLines(nfoBytes_);
  }

  // Keys of different files of a multi-part document never match: the section goes first.
  static std::string keyText(unsigned section, std::string_view label, const PlacementParameters& placement,
                             const FittingPoint& point) {
    return std::to_string(section) + '\n' + pointKeyText(pointKey(label, placement, point));
  }

  Session& session_;
  Transparency transparency_;
  // Repeated keys are kept; they lengthen the searches but change no result.
  std::vector<std::string> lstPoints_;
  std::vector<std::vector<std::string>> undersides_;  // the Bottom points of each part, as tops
  std::string nfoBytes_;
  std::vector<std::string_view> lstNfo_;
};

void replaceWith(Session& session, const char* prefix) {
  // The prefix reaches the command through the session, so it is set before the call, and the last
  // one remains there afterwards.
  session.BoxPrefix = prefix;
  cmdReplaceClick(session);
}

}  // namespace

void literalAutoCheck(Session& session) {
  // Leaves before anything is logged or reset, so BoxedTotal keeps its earlier value.
  if (!session.fileSystem.directoryExists(session.txtBaseDir)) return;
  // Must precede the construction of LiteralAutoCheck, which reads the colour table from
  // session.BaseDir.
  GetBaseDir(session);
  // Runs on leaving the scope, so the line is logged even when a pass throws.
  ScopeExit finished([&session] { session.log.append("Finished task."); });
  BusyCursor busy(session.host);

  LiteralAutoCheck check(session);
  session.BoxedTotal = 0;
  check.collectPoints();
  check.markCovered(Pass::Full);
  replaceWith(session, "B\\");
  check.markCovered(Pass::Stud);
  replaceWith(session, "B\\T");
  check.markCovered(Pass::Bottom);
  replaceWith(session, "B\\B");

  Document& document = session.document;
  // Removes the marks of the Bottom pass, so the command ends with no line checked.
  for (size_t i = 0; i < document.count(); ++i) document.setChecked(i, false);
  if (session.BoxedTotal > 0) {
    document.appendLine("0 // Boxed Total " + std::to_string(session.BoxedTotal) + " parts by VORerudiv v2010a.");
    document.appendLine("0");
  }
}

}  // namespace vorerudiv
