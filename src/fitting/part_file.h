#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fitting/transform.h"

namespace vorerudiv {

/// The colour code 16: the colour of the placing line.
inline constexpr std::string_view kMainColour = "16";
/// The colour code 24: the edge colour belonging to the placing line's colour.
inline constexpr std::string_view kEdgeColour = "24";

/// A drawn element of a file: line (type 2), triangle (3), quad (4) or optional line (5).
struct Shape {
  int type = 0;
  std::string colour;  ///< the colour field as written
  std::array<Vec3, 4> points{};
  /// Counter-clockwise vertex order faces the viewer; false in a CW section.
  bool counterClockwise = true;
  /// The winding means something: the file is certified and culling is not switched off.
  bool windingKnown = false;
};

/// A type-1 line: a sub-file placed with a transform.
struct Reference {
  std::string colour;
  Transform placement;
  std::string name;         ///< the file name as written, spaces and backslashes kept
  bool invertNext = false;  ///< preceded by BFC INVERTNEXT
  bool cullable = false;    ///< the file is certified and culling is on at this line
};

/// One LDraw file, read line by line: its header texts, its references and its shapes.
struct PartFile {
  std::string title;    ///< the text of the first line when it is a comment, without "0 "
  std::string license;  ///< the whole "0 !LICENSE" line, or empty
  bool certified = false;
  std::vector<Reference> references;
  std::vector<Shape> shapes;
};

/// Reads the bytes of an LDraw file: types 1 to 5 with their numbers, BFC statements (CERTIFY,
/// NOCERTIFY, CW, CCW, CLIP, NOCLIP, INVERTNEXT), the title and the licence line; other
/// comments and unknown line types are passed over. Raises "line N: MESSAGE" for a number that
/// does not read or a line with too few fields.
PartFile parsePartFile(std::string_view bytes);

}  // namespace vorerudiv
