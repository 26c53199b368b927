#include "platform/state_directory.h"

#include <cstdlib>
#include <string_view>

namespace vorerudiv {
namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::string userStateDirectory() {
  // A relative value is no base directory: the variable is then taken as unset.
  const std::string_view state = variable("XDG_STATE_HOME");
  if (state.starts_with('/')) return std::string(state);
  const std::string_view home = variable("HOME");
  if (home.empty()) return {};
  std::string directory(home);
  if (directory.back() != '/') directory += '/';
  return directory + ".local/state";
}

}  // namespace vorerudiv
