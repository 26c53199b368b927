#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vorerudiv {

class FileSystem;

/// What the command-line program takes from outside its arguments.
struct CliEnvironment {
  std::string ldrawDirectory;     ///< LDRAWDIR; empty when unset
  bool errorIsTerminal = false;   ///< standard error is a terminal, where long passes show their progress
  bool outputIsTerminal = false;  ///< standard output is one: the log lines would run through the progress
};

/// The command-line program: runs what the arguments (after the program name) ask on one core
/// session, as the window would. Returns the exit status: 0 when no command ended with an
/// error, 1 otherwise, 2 for a usage error.
int runCli(const std::vector<std::string>& arguments, const CliEnvironment& environment, FileSystem& fileSystem,
           const std::string& executablePath, std::ostream& out, std::ostream& err);

}  // namespace vorerudiv
