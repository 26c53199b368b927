// The generator's part reader and analysis on a fuzzed part with sub-files. The input is a
// multi-part file: its first "0 FILE NAME" section (or all of it, when it has none) is the part in
// parts/, every later section a file of p/. What must hold: reading raises only "line N: ..."
// errors, placing only the library's errors, analysis only NotAnalysable, and for a part it
// describes, the generated files read back: the fitting file as the engine reads it, the
// variants as the generator reads parts; and the check of each variant raises nothing but "too
// fine to verify".
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boxing/fitting_point.h"
#include "document/text_file.h"
#include "fitting/box_files.h"
#include "fitting/not_analysable.h"
#include "fitting/part_analysis.h"
#include "fitting/part_file.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "fitting/raster_variant_check.h"
#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "platform/error.h"
#include "support/crlf_text.h"
#include "support/memory_file_system.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

struct Section {
  std::string name;
  std::string_view bytes;
};

std::vector<Section> sectionsOf(std::string_view input) {
  std::vector<Section> sections;
  size_t begin = 0;
  std::string name = "part.dat";
  // Bytes before the first section are the part only when there are any.
  const auto close = [&](size_t end) {
    if (end > begin || !sections.empty()) sections.push_back({name, input.substr(begin, end - begin)});
  };
  for (size_t start = 0; start < input.size();) {
    size_t end = input.find('\n', start);
    end = end == std::string_view::npos ? input.size() : end + 1;
    const vorerudiv::LineFields fields = vorerudiv::splitFields(input.substr(start, end - start));
    if (fields[0] == "0" && fields[1] == "FILE" && !fields[2].empty()) {
      close(start);
      // A file name holds no NUL.
      name = std::string(fields[2].substr(0, fields[2].find('\0')));
      begin = end;
    }
    start = end;
  }
  close(input.size());
  if (sections.empty()) sections.push_back({name, {}});
  return sections;
}

/// The generated files: CR LF text, the fitting file the analysis's points in coordinate text as
/// the engine reads them, the variants parts that the generator itself reads.
void checkBoxFiles(const vorerudiv::BoxFiles& files, const vorerudiv::PartAnalysis& analysis) {
  const std::vector<std::string_view> lines = vorerudiv::splitTextLines(files.fitting);
  require(lines.size() == analysis.points.size(), "the fitting file has another number of lines than points",
          files.fitting);
  for (size_t k = 0; k < lines.size(); ++k) {
    const vorerudiv::FittingLine& expected = analysis.points[k];
    const std::string text = expected.kind + " " + vorerudiv::FloatToLDraw(expected.at.x) + " " +
                             vorerudiv::FloatToLDraw(expected.at.y) + " " + vorerudiv::FloatToLDraw(expected.at.z);
    require(lines[k] == text, "a fitting line is not its point in coordinate text", lines[k]);
    const vorerudiv::FittingPoint point = vorerudiv::readFittingPoint(lines[k]);
    require(point.kind != vorerudiv::FittingKind::Other, "a fitting line has a kind the engine does not know",
            lines[k]);
  }
  require(vorerudiv::fuzzing::isCrLfText(files.fitting), "the fitting file is not of CR LF lines", files.fitting);
  for (const vorerudiv::BoxVariant& variant : files.variants) {
    require(vorerudiv::fuzzing::isCrLfText(variant.text), "a variant is not of CR LF lines", variant.fileName);
    try {
      vorerudiv::parsePartFile(variant.text);
    } catch (const vorerudiv::Error& error) {
      vorerudiv::fuzzing::fail("a generated variant does not read as a part", error.what());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<Section> sections = sectionsOf(input);
  vorerudiv::fuzzing::MemoryFileSystem files;
  for (size_t i = sections.size(); i-- > 0;) {
    files.add(std::string(i == 0 ? "lib/parts/" : "lib/p/") + sections[i].name, std::string(sections[i].bytes));
  }
  const std::string partName = sections[0].name;
  // A name with a blank cannot stand in a type-1 line: the generator's run refuses such a part.
  if (std::any_of(partName.begin(), partName.end(), vorerudiv::isBlank)) return 0;

  vorerudiv::PartLibrary library(files, "lib");
  vorerudiv::PlacedNode root;
  try {
    root = vorerudiv::placePart(library, partName);
  } catch (const vorerudiv::NotAnalysable& refused) {
    require(refused.category() == "too large to expand", "placing a part refused it for another reason",
            refused.what());
    return 0;
  } catch (const vorerudiv::Error& error) {
    const std::string_view message = error.what();
    const bool known = message.starts_with("missing file ") || message.ends_with(": too deeply nested") ||
                       message.find(": line ") != std::string_view::npos;
    require(known, "placing a part raised an error of no known kind", message);
    return 0;
  }
  vorerudiv::PartAnalysis analysis;
  try {
    analysis = vorerudiv::analysePart(root);
  } catch (const vorerudiv::NotAnalysable& refused) {
    require(!refused.category().empty(), "a part was refused without a reason");
    return 0;
  } catch (const vorerudiv::Error& error) {
    vorerudiv::fuzzing::fail("analysis raised an error that is no reason to skip the part", error.what());
  }
  const vorerudiv::PartFile& part = library.file(partName);
  const vorerudiv::BoxFiles box = vorerudiv::boxFiles(partName, part, root, analysis);
  checkBoxFiles(box, analysis);
  // Each variant then goes through the check the generator's run gives it before writing.
  vorerudiv::RasterVariantCheck check;
  for (const vorerudiv::BoxVariant& variant : box.variants) {
    try {
      check.refusal(library, root, analysis, variant);
    } catch (const vorerudiv::NotAnalysable& refused) {
      require(refused.category() == "too fine to verify", "the variant check refused for another reason",
              refused.what());
    } catch (const vorerudiv::Error& error) {
      vorerudiv::fuzzing::fail("the variant check raised", error.what());
    }
  }
  return 0;
}
