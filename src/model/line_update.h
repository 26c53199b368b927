#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// `ldLineUpdate`: the type-1 line rebuilt in normal form ("1", colour text, the twelve numbers of
/// fields 3 to 14 as coordinate text, the file name, single spaces) with field `fieldNumber` replaced
/// by `newText` (2: colour, 3 to 14: number, 15: file name, other: nothing). Fields 3 to 14 are
/// read in order before `newText`; raises what the number reading or FloatToLDraw raises.
std::string ldLineUpdate(std::string_view line, int fieldNumber, std::string_view newText);

}  // namespace vorerudiv
