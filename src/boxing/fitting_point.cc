/*
 * Turns one line of a fitting file into a position and a kind.
 */
#include "boxing/fitting_point.h"

#include "model/line_fields.h"
#include "model/number_text.h"

namespace vorerudiv {
namespace {

FittingKind kindOf(std::string_view text) {
  if (text == "Top") return FittingKind::Top;
  if (text == "Stud") return FittingKind::Stud;
  if (text == "Bottom") return FittingKind::Bottom;
  // An unknown kind is no error: "top" in lower case ends here too, and the point still carries
  // its text.
  return FittingKind::Other;
}

}  // namespace

FittingPoint readFittingPoint(std::string_view line) {
  const LineFields fields = splitFields(line);
  FittingPoint point{};
  point.lx = readNumber(field(fields, 2));
  point.ly = readNumber(field(fields, 3));
  point.lz = readNumber(field(fields, 4));
  point.kindText = field(fields, 1);
  point.kind = kindOf(point.kindText);
  return point;
}

}  // namespace vorerudiv
