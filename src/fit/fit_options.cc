/*
 * Turns the generator's arguments into a FitOptions and holds its help text. The directory from
 * the environment goes in first and --ldraw overrides it. Whether a directory is missing is judged
 * only after the last argument, so --help or --version lifts that demand wherever it stands.
 */
#include "fit/fit_options.h"

#include "platform/error.h"

namespace vorerudiv {

std::string fitUsage() {
  return "usage: vorerudiv-fit --ldraw DIR [--force] [PART...]\n"
         "Writes fitting files and box variants into DIR/parts/b/ for the named parts of\n"
         "DIR/parts/, or for all of them when none is named. Files that exist are kept\n"
         "unless --force is given.\n"
         "\n"
         "  --ldraw DIR   the LDraw library directory; LDRAWDIR when not given\n"
         "  --force       replace box files that exist\n"
         "  --help        show this text\n"
         "  --version     show the program's version\n";
}

// The arguments --ldraw lib 3001 give the directory "lib" and the one part "3001"; of several
// --ldraw the last counts.
FitOptions parseFitOptions(const std::vector<std::string>& arguments, const std::string& ldrawFromEnvironment) {
  FitOptions options;
  options.ldrawDirectory = ldrawFromEnvironment;
  bool haveDirectory = !ldrawFromEnvironment.empty();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--force") {
      options.force = true;
    } else if (argument == "--ldraw") {
      // Tested before the index moves on; the next argument is taken as the directory even if it
      // starts with "-".
      if (i + 1 == arguments.size()) throw Error("--ldraw needs a directory");
      options.ldrawDirectory = arguments[++i];
      haveDirectory = true;
    } else if (argument.size() > 1 && argument.front() == '-') {
      throw Error("unknown option " + argument);
    } else {
      // A lone "-" also ends up here, as a part name.
      options.parts.push_back(argument);
    }
  }
  if (!haveDirectory && !options.help && !options.version) throw Error("--ldraw DIR is required, or LDRAWDIR set");
  return options;
}

}  // namespace vorerudiv
