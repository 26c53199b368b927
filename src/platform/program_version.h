#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// What `--version` prints: the program's name and the project's version, ending in a line break.
std::string versionText(std::string_view program);

}  // namespace vorerudiv
