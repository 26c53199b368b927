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

std::string ldLineUpdate(std::string_view line, int field, std::string_view newText) {
  const LineFields fields = splitFields(line);
  std::string_view colour = fields[kColourField - 1];
  std::array<double, kNumberCount> numbers;
  for (std::size_t i = 0; i < kNumberCount; ++i) {
    numbers[i] = readNumber(fields[kFirstNumberField - 1 + i]);
  }
  std::string_view name = fields[kNameField - 1];

  if (field == kColourField) {
    colour = newText;
  } else if (field >= kFirstNumberField && field <= kLastNumberField) {
    numbers[field - kFirstNumberField] = readNumber(newText);
  } else if (field == kNameField) {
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
