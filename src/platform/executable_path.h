#pragma once

#include <string>

namespace vorerudiv {

/// Full path of the running executable, from /proc/self/exe; empty when it cannot be read.
std::string executablePath();

}  // namespace vorerudiv
