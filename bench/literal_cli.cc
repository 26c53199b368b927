// The command line over the plain AutoCheck, as the yardstick the real one is timed against:
//   literal_cli --ldraw DIR --log FILE MODEL
// Open, AutoCheck, Save when something was boxed, the log to standard output and to FILE.
#include <iostream>
#include <string>

#include "cli/console_host.h"
#include "commands/command_boundary.h"
#include "commands/file_commands.h"
#include "commands/session.h"
#include "literal_auto_check.h"
#include "platform/executable_path.h"
#include "platform/local_file_system.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::string ldraw, log, model;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--ldraw" || argument == "--log") && i + 1 < argc) {
      (argument == "--ldraw" ? ldraw : log) = argv[++i];
    } else {
      model = argument;
    }
  }
  if (ldraw.empty() || log.empty() || model.empty()) {
    std::cerr << "usage: literal_cli --ldraw DIR --log FILE MODEL\n";
    return 2;
  }
  using namespace vorerudiv;
  LocalFileSystem fileSystem;
  ConsoleHost host(std::cout, std::cerr);
  Session session(fileSystem, host, executablePath());
  session.log.setSink(&host);
  session.txtBaseDir = ldraw;
  host.setNextModel(model);
  bool succeeded = runCommand(session, cmdOpenClick) && runCommand(session, literalAutoCheck);
  if (succeeded && session.saveEnabled) succeeded = runCommand(session, cmdSaveClick);
  succeeded = runCommand(session, [&log](Session& s) { s.log.saveToFile(s.fileSystem, log); }) && succeeded;
  std::cout.flush();
  return succeeded ? 0 : 1;
}
