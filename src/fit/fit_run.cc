#include "fit/fit_run.h"

#include <algorithm>
#include <exception>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "fitting/box_files.h"
#include "fitting/not_analysable.h"
#include "fitting/parallel_work.h"
#include "fitting/part_analysis.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "fitting/variant_check.h"
#include "model/box_library.h"
#include "model/line_fields.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

constexpr long kProgressEvery = 100;

struct Totals {
  long parts = 0, analysed = 0, skipped = 0, failed = 0, written = 0, kept = 0, verified = 0, refused = 0;
  std::map<std::string, long> skippedBecause;
};

/// A part name as the command line may give it: "3001" stands for "3001.dat".
std::string partFileName(const std::string& argument) {
  const bool hasExtension = argument.size() > 4 && equalsIgnoringCase(argument.substr(argument.size() - 4), ".dat");
  return hasExtension ? argument : argument + ".dat";
}

/// Raises NotAnalysable when the box names of `name` would also be those of another part: the
/// variant prefixes T and B make "T" + stem's box and stem's stud variant the same file.
void checkBoxNames(PartLibrary& library, const std::string& name) {
  const std::string_view stem = partStem(name);
  std::vector<std::string> rivals{"t" + std::string(name), "b" + std::string(name)};
  if (stem.size() > 1 && (asciiLower(stem[0]) == 't' || asciiLower(stem[0]) == 'b')) rivals.push_back(name.substr(1));
  for (const std::string& rival : rivals) {
    if (library.fileSystem().fileExists(library.pathOf("parts/" + rival))) {
      throw NotAnalysable("box names shared with another part", rival);
    }
  }
}

/// What the generator made of one part: why it was skipped, or how many of its files it wrote
/// and kept and why it could not write the rest.
struct PartOutcome {
  std::string skipCategory;  ///< empty when its files were written
  std::string skipReason;
  long verified = 0, refused = 0, written = 0, kept = 0;
  std::string failure;  ///< why a file could not be written
};

/// Fits parts, on any thread, and reports what it made of them, part by part on one.
class Fitter {
 public:
  Fitter(PartLibrary& library, bool force, VariantCheck* check, std::ostream& out)
      : library_(library), force_(force), check_(check), out_(out) {}

  PartOutcome fit(const std::string& name) const {
    PartOutcome outcome;
    std::vector<std::pair<std::string, std::string>> files;
    try {
      if (!library_.fileSystem().fileExists(library_.pathOf("parts/" + name))) {
        throw NotAnalysable("not in parts/", name);
      }
      if (std::any_of(name.begin(), name.end(), isBlank)) throw NotAnalysable("name unusable in a model line", name);
      checkBoxNames(library_, name);
      const PlacedNode root = placePart(library_, name);
      const PartAnalysis analysis = analysePart(root);
      const BoxFiles box = boxFiles(name, library_.file(name), root, analysis);
      files = {{fittingFileName(name), box.fitting}};
      for (const BoxVariant& variant : box.variants) {
        verify(root, analysis, variant, outcome);
        files.emplace_back(variant.fileName, variant.text);
      }
    } catch (const NotAnalysable& reason) {
      skip(outcome, reason.category(), reason.what());
    } catch (const Error& error) {
      skip(outcome, "missing or unreadable file", error.what());
    } catch (const std::exception& failure) {
      // Anything else, memory running out included, ends this part and not the run.
      skip(outcome, "analysis failed", std::string("analysis failed (") + failure.what() + ")");
    }
    if (outcome.skipCategory.empty()) write(files, outcome);
    return outcome;
  }

  void report(const std::string& name, const PartOutcome& outcome) {
    ++totals_.parts;
    totals_.verified += outcome.verified;
    totals_.refused += outcome.refused;
    if (!outcome.skipCategory.empty()) {
      ++totals_.skipped;
      ++totals_.skippedBecause[outcome.skipCategory];
      out_ << name << ": skipped, " << outcome.skipReason << "\n";
      return;
    }
    ++totals_.analysed;
    totals_.written += outcome.written;
    totals_.kept += outcome.kept;
    if (!outcome.failure.empty()) {
      ++totals_.failed;
      out_ << name << ": failed, " << outcome.failure << "\n";
      return;
    }
    out_ << name << ": wrote " << outcome.written << " files";
    if (outcome.kept > 0) out_ << ", kept " << outcome.kept << " that exist";
    out_ << "\n";
  }

  const Totals& totals() const { return totals_; }

 private:
  // Every variant is checked before anything of the part is written.
  void verify(const PlacedNode& root, const PartAnalysis& analysis, const BoxVariant& variant,
              PartOutcome& outcome) const {
    if (check_ == nullptr) return;
    std::string refusal;
    try {
      refusal = check_->refusal(library_, root, analysis, variant);
    } catch (const NotAnalysable&) {
      ++outcome.refused;
      throw;
    }
    if (!refusal.empty()) {
      ++outcome.refused;
      throw NotAnalysable("variant differs from its part", variant.fileName + ": " + refusal);
    }
    ++outcome.verified;
  }

  static void skip(PartOutcome& outcome, const std::string& category, const std::string& reason) {
    outcome.skipCategory = category;
    outcome.skipReason = reason;
  }

  void write(const std::vector<std::pair<std::string, std::string>>& files, PartOutcome& outcome) const {
    try {
      library_.fileSystem().createDirectory(library_.pathOf(kBoxFolderPath));
      for (const auto& [fileName, bytes] : files) {
        const std::string path = library_.pathOf(std::string(kBoxFolderPath) + "/" + fileName);
        if (!force_ && library_.fileSystem().fileExists(path)) {
          ++outcome.kept;
          continue;
        }
        library_.fileSystem().writeFile(path, bytes);
        ++outcome.written;
      }
    } catch (const std::exception& error) {
      outcome.failure = error.what();
    }
  }

  PartLibrary& library_;
  bool force_;
  VariantCheck* check_;
  std::ostream& out_;
  Totals totals_;
};

/// For each name, whether one before it names the same part, letter case ignored: its box files
/// are those the earlier one writes.
std::vector<bool> repeatedNames(const std::vector<std::string>& names) {
  std::set<std::string> seen;
  std::vector<bool> repeated;
  for (const std::string& name : names) {
    std::string folded = name;
    for (char& c : folded) c = asciiLower(c);
    repeated.push_back(!seen.insert(folded).second);
  }
  return repeated;
}

void printSummary(const Totals& totals, bool checked, std::ostream& out) {
  out << "Parts: " << totals.parts << " (" << totals.analysed << " analysed, " << totals.skipped << " skipped";
  if (totals.failed > 0) out << ", " << totals.failed << " failed";
  out << ")\n";
  for (const auto& [category, count] : totals.skippedBecause) out << "  skipped, " << category << ": " << count << "\n";
  if (checked) out << "Variants: " << totals.verified << " verified, " << totals.refused << " refused\n";
  out << "Files: " << totals.written << " written, " << totals.kept << " kept\n";
}

}  // namespace

int runFit(FileSystem& fileSystem, const FitOptions& options, std::ostream& out, std::ostream& progress,
           VariantCheck* check) {
  PartLibrary library(fileSystem, options.ldrawDirectory);
  if (!fileSystem.directoryExists(library.pathOf("parts"))) {
    throw Error("no parts folder in " + options.ldrawDirectory);
  }
  std::vector<std::string> names;
  for (const std::string& part : options.parts) names.push_back(partFileName(part));
  if (names.empty()) names = library.partNames();

  Fitter fitter(library, options.force, check, out);
  // Parts are fitted side by side and reported in the order of the names. A part named again
  // is fitted only once those before it are done, as it finds their files.
  const std::vector<bool> repeated = repeatedNames(names);
  std::vector<PartOutcome> outcomes(names.size());
  forEachInOrder(
      names.size(),
      [&](size_t k) {
        if (!repeated[k]) outcomes[k] = fitter.fit(names[k]);
      },
      [&](size_t k) {
        if (repeated[k]) outcomes[k] = fitter.fit(names[k]);
        fitter.report(names[k], outcomes[k]);
        if ((k + 1) % kProgressEvery == 0) {
          progress << "vorerudiv-fit: " << k + 1 << " of " << names.size() << " parts\n";
        }
      });
  printSummary(fitter.totals(), check != nullptr, out);
  return fitter.totals().failed > 0 ? 1 : 0;
}

}  // namespace vorerudiv
