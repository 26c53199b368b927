#pragma once

#include <string>

namespace vorerudiv {

/// The LDraw library directory the environment names (LDRAWDIR, as LDraw programs on Linux read
/// it); empty when the variable is unset or empty.
std::string ldrawDirFromEnvironment();

}  // namespace vorerudiv
