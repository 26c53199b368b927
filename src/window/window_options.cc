#include "window/window_options.h"

#include "platform/error.h"

namespace vorerudiv {

std::string windowUsage() {
  return "Usage: vorerudiv [MODEL]\n"
         "\n"
         "Opens the window; MODEL, when given, is opened at start as if chosen with Open.\n"
         "The LDraw directory field starts with LDRAWDIR when it is set.\n"
         "\n"
         "  --help        show this text\n"
         "  --version     show the program's version\n"
         "\n"
         "Exit status: 0, or 2 for a usage error and when there is no display to show the window on.\n";
}

WindowOptions parseWindowOptions(const std::vector<std::string>& arguments) {
  WindowOptions options;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      if (options.model) throw Error("one model at a time: " + argument);
      options.model = argument;
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else {
      throw Error("unknown option " + argument);
    }
  }
  return options;
}

}  // namespace vorerudiv
