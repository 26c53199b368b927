#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorerudiv {

/// What the command line asked for.
struct CliOptions {
  std::string ldrawDirectory;
  std::optional<std::string> logFile;
  std::optional<std::string> batchDirectory;
  std::vector<std::string> models;
  bool quiet = false;  ///< a summary line per model in place of the log
  bool embed = false;  ///< a self-contained document beside each output
  bool help = false;
  bool version = false;
};

/// The usage text, ending in a line break.
std::string cliUsage();

/// Parses the arguments after the program name; `ldrawFromEnvironment`, when not empty, stands
/// in for a missing --ldraw. Raises Error with a one-line message for a usage error.
CliOptions parseCliOptions(const std::vector<std::string>& arguments, const std::string& ldrawFromEnvironment = {});

}  // namespace vorerudiv
