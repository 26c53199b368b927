#pragma once

#include <QString>
#include <string_view>

namespace vorerudiv {

/// The bytes as a person reads them: decoded as UTF-8 when they are valid UTF-8, otherwise as
/// Latin-1, so every byte stays visible and nothing in the core is converted.
QString displayText(std::string_view bytes);

}  // namespace vorerudiv
