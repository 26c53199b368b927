#include "fitting/box_files.h"

#include <vector>

#include "document/text_file.h"
#include "fitting/ldraw_lines.h"
#include "fitting/shell.h"
#include "model/box_library.h"
#include "model/coordinate_text.h"

namespace vorerudiv {
namespace {

std::string textOf(const std::vector<std::string>& lines) {
  return joinTextLines(lines.size(), [&](size_t i) -> const std::string& { return lines[i]; });
}

std::string fittingText(const PartAnalysis& analysis) {
  std::vector<std::string> lines;
  for (const FittingLine& point : analysis.points) {
    lines.push_back(point.kind + " " + FloatToLDraw(point.at.x) + " " + FloatToLDraw(point.at.y) + " " +
                    FloatToLDraw(point.at.z));
  }
  return textOf(lines);
}

/// A variant's file: its header, then the geometry.
std::string variantText(std::string_view partName, const PartFile& part, std::string_view prefix,
                        std::string_view titleSuffix, std::string_view standsFor, const GeometryLines& geometry) {
  std::string title = part.title.empty() ? std::string(partName) : part.title;
  // "~" keeps a file out of part lists: a variant is never picked by hand.
  if (title.front() != '~') title.insert(0, "~");
  std::vector<std::string> lines{
      "0 " + title + " - " + std::string(titleSuffix),
      "0 Name: " + std::string(kBoxFolder) + boxFileName(prefix, partName),
      "0 Author: vorerudiv-fit",
      "0 !LDRAW_ORG Unofficial_Part",
  };
  if (!part.license.empty()) lines.push_back(part.license);
  lines.push_back("0 // Made from " + std::string(partName) + " by vorerudiv-fit; stands for it where " +
                  std::string(standsFor) + ".");
  lines.emplace_back("");
  lines.emplace_back("0 BFC CERTIFY CCW");
  lines.emplace_back("");
  geometry.appendTo(lines);
  return textOf(lines);
}

GeometryLines shellLines(const std::vector<ShellFace>& faces) {
  GeometryLines lines;
  addShell(shellQuads(faces), shellEdges(faces), lines);
  return lines;
}

}  // namespace

const BoxVariant* BoxFiles::variant(CoveredSide side) const {
  for (const BoxVariant& v : variants) {
    if (v.covered == side) return &v;
  }
  return nullptr;
}

BoxFiles boxFiles(std::string_view partName, const PartFile& part, const PlacedNode& root,
                  const PartAnalysis& analysis) {
  BoxFiles files;
  files.fitting = fittingText(analysis);

  const std::vector<ShellFace> closed = shellFaces(analysis.slabs, true);
  files.variants.push_back({boxFileName(kFullBoxPrefix, partName), CoveredSide::Both,
                            variantText(partName, part, kFullBoxPrefix, "Box",
                                        "its studs and its underside are covered", shellLines(closed))});

  if (!analysis.studs.empty()) {
    const std::vector<ShellFace> open = shellFaces(analysis.slabs, false);
    GeometryLines withUnderside = shellLines(open);
    addUnderside(root, open, withUnderside);
    files.variants.push_back({boxFileName(kStudsCoveredPrefix, partName), CoveredSide::Studs,
                              variantText(partName, part, kStudsCoveredPrefix, "Box with Underside",
                                          "its studs are covered", withUnderside)});
  }

  GeometryLines withStuds = shellLines(closed);
  for (const PlacedNode* stud : analysis.studs) addReference(*stud, withStuds);
  files.variants.push_back(
      {boxFileName(kUndersideCoveredPrefix, partName), CoveredSide::Underside,
       variantText(partName, part, kUndersideCoveredPrefix, "Box with Studs", "its underside is covered", withStuds)});
  return files;
}

}  // namespace vorerudiv
