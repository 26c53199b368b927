/*
 * Turns the text of an LDraw file into references and shapes in one pass, carrying the BFC state
 * from line to line. Each line goes by its type to a reader that splits it into fields and stamps
 * the current state on what it adds. Certification may be stated after the geometry it covers, so
 * the culling flags hold only the clipping state until the last line is read and are then combined
 * with it.
 */
#include "fitting/part_file.h"

#include <cstddef>

#include "document/text_file.h"
#include "model/line_fields.h"
#include "model/number_text.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

/// Library files separate their fields by any run of blanks, tabs included.
std::vector<std::string_view> tokens(std::string_view line, std::size_t most, std::string_view* rest) {
  // The views point into `line` and last only as long as its bytes. A line that ends early gives
  // fewer than `most` fields, so callers check the size before they index.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (out.size() < most) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !isBlank(line[end])) ++end;
    out.push_back(line.substr(i, end - i));
    i = end;
  }
  // What follows the last field taken, with its inner blanks kept: a file name may hold spaces.
  if (rest) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t end = line.size();
    while (end > i && isBlank(line[end - 1])) --end;
    *rest = line.substr(i, end - i);
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  std::string_view rest;
  // Taking no fields leaves the whole text as the rest, without its outer blanks.
  tokens(text, 0, &rest);
  return rest;
}

/// What the BFC statements seen so far have switched on.
struct CullState {
  bool certified = false;
  bool counterClockwise = true;
  bool clip = true;
  // Stays set across comments until the next reference takes it or a shape drops it.
  bool invertNext = false;
};

void readBfc(const std::vector<std::string_view>& words, CullState& state) {
  // Words 0 and 1 are "0" and "BFC". One statement may set several switches: "0 BFC CERTIFY CW"
  // sets certified and clears counterClockwise. Unknown words change nothing.
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "CERTIFY") {
      state.certified = true;
    } else if (word == "NOCERTIFY") {
      state.certified = false;
    } else if (word == "CW") {
      state.counterClockwise = false;
    } else if (word == "CCW") {
      state.counterClockwise = true;
    } else if (word == "CLIP") {
      state.clip = true;
    } else if (word == "NOCLIP") {
      state.clip = false;
    } else if (word == "INVERTNEXT") {
      state.invertNext = true;
    }
  }
}

void readComment(std::string_view line, bool first, PartFile& file, CullState& state) {
  const std::vector<std::string_view> words = tokens(line, 2, nullptr);
  // Without a '0', find gives npos, and npos + 1 wraps to 0, so the line is kept whole.
  if (first) file.title = std::string(trimmed(line.substr(line.find('0') + 1)));
  if (words.size() >= 2 && words[1] == "BFC") readBfc(tokens(line, 16, nullptr), state);
  if (words.size() >= 2 && words[1] == "!LICENSE") file.license = std::string(trimmed(line));
}

Vec3 readPoint(const std::vector<std::string_view>& words, std::size_t at) {
  return {readNumber(words[at]), readNumber(words[at + 1]), readNumber(words[at + 2])};
}

void readReference(std::string_view line, PartFile& file, CullState& state) {
  std::string_view name;
  const std::vector<std::string_view> words = tokens(line, 14, &name);
  if (words.size() < 14 || name.empty()) throw Error("too few fields for a sub-file line");
  Reference reference;
  reference.colour = std::string(words[1]);
  for (std::size_t k = 0; k < 12; ++k) reference.placement.v[k] = readNumber(words[2 + k]);
  reference.name = std::string(name);
  reference.invertNext = state.invertNext;
  reference.cullable = state.clip;
  state.invertNext = false;
  file.references.push_back(std::move(reference));
}

void readShape(int type, std::string_view line, PartFile& file, CullState& state) {
  Shape shape;
  shape.type = type;
  // Two points for a line, three for a triangle, four for a quad or an optional line, whose last
  // two are control points. A triangle thus needs 2 + 9 = 11 fields, and its third point starts at
  // word 2 + 3 * 2 = 8.
  const std::size_t numbers = type == 2 ? 6 : type == 3 ? 9 : 12;
  const std::vector<std::string_view> words = tokens(line, 2 + numbers, nullptr);
  if (words.size() < 2 + numbers) throw Error("too few fields for a line of type " + std::to_string(type));
  shape.colour = std::string(words[1]);
  for (std::size_t k = 0; k < numbers / 3; ++k) shape.points[k] = readPoint(words, 2 + 3 * k);
  shape.counterClockwise = state.counterClockwise;
  shape.windingKnown = state.clip;
  state.invertNext = false;
  file.shapes.push_back(std::move(shape));
}

}  // namespace

PartFile parsePartFile(std::string_view bytes) {
  PartFile file;
  CullState state;
  const std::vector<std::string_view> lines = splitTextLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    try {
      const int type = ldLineType(line);
      if (type == 0) {
        readComment(line, i == 0, file, state);
      } else if (type == 1) {
        readReference(line, file, state);
      } else if (type >= 2) {
        readShape(type, line, file, state);
      }
    } catch (const Error& error) {
      // The first bad line ends the reading: the caller gets its number, counted from 1, and no
      // partial file.
      throw Error("line " + std::to_string(i + 1) + ": " + error.what());
    }
  }
  // A statement of certification anywhere vouches for the file's windings; without one nothing
  // in the file may be culled.
  file.certified = state.certified;
  for (Shape& shape : file.shapes) shape.windingKnown = shape.windingKnown && file.certified;
  for (Reference& reference : file.references) reference.cullable = reference.cullable && file.certified;
  return file;
}

}  // namespace vorerudiv
