#include "boxing/fitting_point.h"

#include "model/line_fields.h"
#include "model/number_text.h"

namespace vorerudiv {
namespace {

FittingKind kindOf(std::string_view text) {
  if (text == "Top") return FittingKind::Top;
  if (text == "Stud") return FittingKind::Stud;
  if (text == "Bottom") return FittingKind::Bottom;
  return FittingKind::Other;
}

}  // namespace

FittingPoint readFittingPoint(std::string_view line) {
  const LineFields fields = splitFields(line);
  FittingPoint point{};
  point.lx = readNumber(fields[1]);
  point.ly = readNumber(fields[2]);
  point.lz = readNumber(fields[3]);
  point.kindText = fields[0];
  point.kind = kindOf(fields[0]);
  return point;
}

}  // namespace vorerudiv
