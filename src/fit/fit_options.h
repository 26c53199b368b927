#pragma once

#include <string>
#include <vector>

namespace vorerudiv {

/// What the generator's command line asked for.
struct FitOptions {
  std::string ldrawDirectory;
  bool force = false;              ///< replace files that exist already
  std::vector<std::string> parts;  ///< part file names; empty for every part of parts/
  bool help = false;
  bool version = false;
};

/// The usage text, ending in a line break.
std::string fitUsage();

/// Parses the arguments after the program name; `ldrawFromEnvironment`, when not empty, stands
/// in for a missing --ldraw. Raises Error with a one-line message for a usage error.
FitOptions parseFitOptions(const std::vector<std::string>& arguments, const std::string& ldrawFromEnvironment = {});

}  // namespace vorerudiv
