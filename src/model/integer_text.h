#pragma once

#include <cstdint>
#include <string_view>

namespace vorerudiv {

/// The signed 32-bit value of integer text (decimal, or hexadecimal after "$", "x", "X", "0x",
/// "0X"). Raises "'TEXT' is not a valid integer value".
std::int32_t readInteger(std::string_view text);

}  // namespace vorerudiv
