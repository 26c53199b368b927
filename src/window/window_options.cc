/*
 * Holds the usage text and sorts the arguments in one pass: the common option reader sees an
 * argument first, and one it leaves over that is no option becomes the model.
 */
#include "window/window_options.h"

#include "platform/common_options.h"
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
  CommonOptions common;
  for (const std::string& argument : arguments) {
    const CommonOptions::Kind kind = common.read(argument);
    if (kind == CommonOptions::Kind::Other) throw Error("unknown option " + argument);
    if (kind == CommonOptions::Kind::Common) continue;
    // Of two model names the second raises, and the message quotes that second one.
    if (options.model) throw Error("one model at a time: " + argument);
    options.model = argument;
  }
  // Copied over after the loop, so `--help` next to a bad argument still raises instead of showing
  // the help.
  options.help = common.help;
  options.version = common.version;
  return options;
}

}  // namespace vorerudiv
