#include "fitting/box_files.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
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

/// A variant's geometry and the number of shapes it draws.
struct Drawing {
  GeometryLines lines;
  size_t shapes = 0;
};

size_t shapeCount(const PlacedNode& node) {
  size_t count = node.shapes.size();
  for (const PlacedNode& child : node.children) count += shapeCount(child);
  return count;
}

bool isStudOf(const PartAnalysis& analysis, const PlacedNode& node) {
  return std::find(analysis.studs.begin(), analysis.studs.end(), &node) != analysis.studs.end();
}

// What the sealed underside hides and the faces that close it, worked out once for every
// variant that leaves the underside out.
struct HiddenUnderside {
  const Underside& underside;
  std::unordered_set<const PlacedShape*> polygons;
  std::vector<Quad> closing;
};

/// The part as it is drawn, less its Stud lines' studs and/or what its sealed underside hides
/// (when `hidden` is given), which is then closed in the resting plane.
Drawing derived(const PlacedNode& root, const PartAnalysis& analysis, bool studs, const HiddenUnderside* hidden) {
  const Keeping keeping{[&](const PlacedNode& node) { return !(studs && isStudOf(analysis, node)); },
                        [&](const PlacedShape& shape) {
                          if (hidden == nullptr) return true;
                          if (shape.type == 3 || shape.type == 4) return hidden->polygons.count(&shape) == 0;
                          return !hidden->underside.hides(shape);
                        }};
  Drawing drawing;
  drawing.shapes = addKept(root, keeping, drawing.lines);
  if (hidden != nullptr) {
    addShell(hidden->closing, {}, drawing.lines);
    drawing.shapes += hidden->closing.size();
  }
  return drawing;
}

/// The stack of boxes as a shell: closed below unless the underside stays, with the studs
/// unless they are covered.
Drawing shelled(const PlacedNode& root, const StackAnalysis& stack, bool studs, bool underside) {
  const std::vector<ShellFace> faces = shellFaces(stack.slabs, underside);
  Drawing drawing;
  drawing.lines = shellLines(faces);
  drawing.shapes = drawing.lines.culled.size();
  if (!underside) drawing.shapes += addUnderside(root, faces, drawing.lines);
  if (!studs) {
    for (const PlacedNode* stud : stack.studs) {
      addReference(*stud, drawing.lines);
      drawing.shapes += shapeCount(*stud);
    }
  }
  return drawing;
}

struct VariantKind {
  CoveredSide side;
  std::string_view prefix, titleSuffix, standsFor;
  bool studs, underside;
};

constexpr VariantKind kKinds[] = {
    {CoveredSide::Both, kFullBoxPrefix, "Box", "its studs and its underside are covered", true, true},
    {CoveredSide::Studs, kStudsCoveredPrefix, "Box with Underside", "its studs are covered", true, false},
    {CoveredSide::Underside, kUndersideCoveredPrefix, "Box with Studs", "its underside is covered", false, true},
};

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
  const bool hasStuds = !analysis.studs.empty(), hasUnderside = analysis.underside != nullptr;
  const size_t partShapes = shapeCount(root);
  std::optional<HiddenUnderside> hidden;
  if (hasUnderside) {
    hidden.emplace(HiddenUnderside{*analysis.underside, analysis.underside->hiddenPolygons(root),
                                   analysis.underside->closingFaces()});
  }
  for (const VariantKind& kind : kKinds) {
    const bool studs = kind.studs && hasStuds, underside = kind.underside && hasUnderside;
    // A variant that leaves nothing out would draw what the part draws.
    if (!studs && !underside) continue;
    Drawing drawing = derived(root, analysis, studs, underside ? &*hidden : nullptr);
    if (analysis.stack) {
      Drawing shell = shelled(root, *analysis.stack, studs, underside);
      if (shell.shapes < drawing.shapes) drawing = std::move(shell);
    }
    if (drawing.shapes >= partShapes) continue;
    files.variants.push_back(
        {boxFileName(kind.prefix, partName), kind.side,
         variantText(partName, part, kind.prefix, kind.titleSuffix, kind.standsFor, drawing.lines)});
  }
  return files;
}

}  // namespace vorerudiv
