#pragma once

#include <string>

namespace vorerudiv {

/// The user's directory for the state programs keep between runs: $XDG_STATE_HOME when it is an
/// absolute path, else $HOME/.local/state; empty when neither variable gives one.
std::string userStateDirectory();

}  // namespace vorerudiv
