#include "fit/fit_run.h"

#include <algorithm>
#include <exception>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "fitting/box_files.h"
#include "fitting/not_analysable.h"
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

class Fitter {
 public:
  Fitter(PartLibrary& library, bool force, VariantCheck* check, std::ostream& out)
      : library_(library), force_(force), check_(check), out_(out) {}

  void fit(const std::string& name) {
    ++totals_.parts;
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
        verify(root, analysis, variant);
        files.emplace_back(variant.fileName, variant.text);
      }
    } catch (const NotAnalysable& reason) {
      skip(name, reason.category(), reason.what());
      return;
    } catch (const Error& error) {
      skip(name, "missing or unreadable file", error.what());
      return;
    } catch (const std::exception& failure) {
      // Anything else, memory running out included, ends this part and not the run.
      skip(name, "analysis failed", std::string("analysis failed (") + failure.what() + ")");
      return;
    }
    ++totals_.analysed;
    write(name, files);
  }

  const Totals& totals() const { return totals_; }

 private:
  // Every variant is checked before anything of the part is written.
  void verify(const PlacedNode& root, const PartAnalysis& analysis, const BoxVariant& variant) {
    if (check_ == nullptr) return;
    std::string refusal;
    try {
      refusal = check_->refusal(library_, root, analysis, variant);
    } catch (const NotAnalysable&) {
      ++totals_.refused;
      throw;
    }
    if (!refusal.empty()) {
      ++totals_.refused;
      throw NotAnalysable("variant differs from its part", variant.fileName + ": " + refusal);
    }
    ++totals_.verified;
  }

  void skip(const std::string& name, const std::string& category, const std::string& reason) {
    ++totals_.skipped;
    ++totals_.skippedBecause[category];
    out_ << name << ": skipped, " << reason << "\n";
  }

  void write(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    long written = 0, kept = 0;
    try {
      library_.fileSystem().createDirectory(library_.pathOf(kBoxFolderPath));
      for (const auto& [fileName, bytes] : files) {
        const std::string path = library_.pathOf(std::string(kBoxFolderPath) + "/" + fileName);
        if (!force_ && library_.fileSystem().fileExists(path)) {
          ++kept;
          continue;
        }
        library_.fileSystem().writeFile(path, bytes);
        ++written;
      }
    } catch (const std::exception& error) {
      ++totals_.failed;
      totals_.written += written;
      totals_.kept += kept;
      out_ << name << ": failed, " << error.what() << "\n";
      return;
    }
    totals_.written += written;
    totals_.kept += kept;
    out_ << name << ": wrote " << written << " files";
    if (kept > 0) out_ << ", kept " << kept << " that exist";
    out_ << "\n";
  }

  PartLibrary& library_;
  bool force_;
  VariantCheck* check_;
  std::ostream& out_;
  Totals totals_;
};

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
  long done = 0;
  for (const std::string& name : names) {
    fitter.fit(name);
    if (++done % kProgressEvery == 0) progress << "vorerudiv-fit: " << done << " of " << names.size() << " parts\n";
  }
  printSummary(fitter.totals(), check != nullptr, out);
  return fitter.totals().failed > 0 ? 1 : 0;
}

}  // namespace vorerudiv
