/*
 * Gathers what the process gets from outside, its arguments, the LDraw directory of the
 * environment and whether the output streams are terminals, and returns runCli's result as the
 * exit status.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "platform/executable_path.h"
#include "platform/ldraw_environment.h"
#include "platform/local_file_system.h"

int main(int argc, char** argv) {
  // Log lines are bytes: no locale, no synchronisation with C stdio for speed.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // isatty gives 1 for a terminal and 0 otherwise, errors included, so a redirected stream counts
  // as none.
  const vorerudiv::CliEnvironment environment{vorerudiv::ldrawDirFromEnvironment(), isatty(STDERR_FILENO) == 1,
                                              isatty(STDOUT_FILENO) == 1};
  vorerudiv::LocalFileSystem fileSystem;
  return vorerudiv::runCli(arguments, environment, fileSystem, vorerudiv::executablePath(), std::cout, std::cerr);
}
