/*
 * Turns an unset variable into empty text, since std::string cannot be built from null.
 */
#include "platform/ldraw_environment.h"

#include <cstdlib>

namespace vorerudiv {

std::string ldrawDirFromEnvironment() {
  const char* value = std::getenv("LDRAWDIR");
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace vorerudiv
