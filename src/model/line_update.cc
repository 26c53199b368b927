/*
 * Rewrites a line with one field exchanged: the line is split into views, its numbers are parsed
 * to doubles, the chosen slot is overwritten, and everything is written out again. The untouched
 * numbers are thus normalised too, and the result starts with "1" whatever type the line had.
 */
#include "model/line_update.h"

#include <array>

#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "model/number_text.h"

namespace vorerudiv {
namespace {

constexpr int kColourField = 2;
constexpr int kFirstNumberField = 3;
constexpr int kLastNumberField = 14;
constexpr int kNameField = 15;
constexpr std::size_t kNumberCount = kLastNumberField - kFirstNumberField + 1;

}  // namespace

std::string ldLineUpdate(std::string_view line, int fieldNumber, std::string_view newText) {
  const LineFields fields = splitFields(line);
  std::string_view colour = field(fields, kColourField);
  std::array<double, kNumberCount> numbers;
  for (std::size_t i = 0; i < kNumberCount; ++i) {
    // All twelve are parsed even if one is about to be replaced, so a missing or unreadable old
    // number raises in any case.
    numbers[i] = readNumber(field(fields, kFirstNumberField + static_cast<int>(i)));
  }
  std::string_view name = field(fields, kNameField);

  if (fieldNumber == kColourField) {
    colour = newText;
  } else if (fieldNumber >= kFirstNumberField && fieldNumber <= kLastNumberField) {
    // Field 3 is slot 0 and field 14 slot 11.
    numbers[fieldNumber - kFirstNumberField] = readNumber(newText);
  } else if (fieldNumber == kNameField) {
    name = newText;
  }

  std::string result;
  result.reserve(colour.size() + name.size() + kNumberCount * 8 + 4);
  result.append("1 ").append(colour).push_back(' ');
  for (const double number : numbers) {
    appendCoordinateText(result, toCoordinate(number));
    result.push_back(' ');
  }
  result.append(name);
  return result;
}

}  // namespace vorerudiv
