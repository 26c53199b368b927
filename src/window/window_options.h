#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorerudiv {

/// What the window program's command line asked for, once Qt has taken its own options out.
struct WindowOptions {
  std::optional<std::string> model;  ///< opened at start as if confirmed in the Open dialog
  bool help = false;
  bool version = false;
};

/// The usage text, ending in a line break.
std::string windowUsage();

/// Parses the arguments after the program name. Raises Error with a one-line message for a
/// usage error.
WindowOptions parseWindowOptions(const std::vector<std::string>& arguments);

}  // namespace vorerudiv
