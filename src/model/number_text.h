#pragma once

#include <string_view>

namespace vorerudiv {

/// The value of number text: rounded once to the nearest 80-bit extended value, then to a
/// double. "." is the decimal mark whatever the locale. Raises "'TEXT' is not a valid floating
/// point value", or "Floating point overflow" beyond the double range.
double readNumber(std::string_view text);

}  // namespace vorerudiv
