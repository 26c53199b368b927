#pragma once

#include <string_view>

#include "platform/error.h"

namespace vorerudiv {

/// The error for a field that is not `kind` text ("integer", "floating point"):
/// "'TEXT' is not a valid KIND value".
Error conversionError(std::string_view text, std::string_view kind);

}  // namespace vorerudiv
