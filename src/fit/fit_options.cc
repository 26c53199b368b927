#include "fit/fit_options.h"

#include "platform/error.h"

namespace vorerudiv {

std::string fitUsage() {
  return "usage: vorerudiv-fit --ldraw DIR [--force] [PART...]\n"
         "Writes fitting files and box variants into DIR/parts/b/ for the named parts of\n"
         "DIR/parts/, or for all of them when none is named. Files that exist are kept\n"
         "unless --force is given.\n";
}

FitOptions parseFitOptions(const std::vector<std::string>& arguments) {
  FitOptions options;
  bool haveDirectory = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--force") {
      options.force = true;
    } else if (argument == "--ldraw") {
      if (i + 1 == arguments.size()) throw Error("--ldraw needs a directory");
      options.ldrawDirectory = arguments[++i];
      haveDirectory = true;
    } else if (argument.size() > 1 && argument.front() == '-') {
      throw Error("unknown option " + argument);
    } else {
      options.parts.push_back(argument);
    }
  }
  if (!haveDirectory && !options.help) throw Error("--ldraw DIR is required");
  return options;
}

}  // namespace vorerudiv
