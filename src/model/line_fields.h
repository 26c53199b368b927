#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorerudiv {

/// Number of field slots of a line; whatever follows the last one is never available.
inline constexpr std::size_t kFieldCount = 15;

/// Fields 1 to 15 of a line (index 0 is field 1), views into the line; empty where unfilled.
using LineFields = std::array<std::string_view, kFieldCount>;

/// A byte that the field and line rules treat as blank: codes 0 to 32.
inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

/// All fifteen fields of `line` in one pass.
LineFields splitFields(std::string_view line);

/// Field `number` (1 to 15, as LDraw counts them) of the split fields.
constexpr std::string_view field(const LineFields& fields, int number) {
  return fields[static_cast<std::size_t>(number - 1)];
}

/// Field `field` (1 to 15) of `line`; the empty text for any other number.
std::string_view ldExtractFromLine(std::string_view line, int field);

/// The LDraw line type 0 to 5 from the first non-blank byte, -1 for anything else or no byte.
int ldLineType(std::string_view line);

/// True when the name's first two bytes, A-Z folded, are "B\": it already names a box variant.
bool isBox(std::string_view name);

}  // namespace vorerudiv
