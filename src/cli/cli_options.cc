/*
 * Turns the argument list into a CliOptions in one pass from left to right, and holds the usage
 * text. Each argument goes to CommonOptions first; what that does not take is a model or one of
 * the options named here. Checks that need the whole command line wait until the loop has ended,
 * and a repeated option with a value keeps its last one.
 */
#include "cli/cli_options.h"

#include "platform/common_options.h"
#include "platform/error.h"

namespace vorerudiv {

std::string cliUsage() {
  return "Usage: vorerudiv-cli --ldraw DIR [--quiet] [--embed] [--log FILE] MODEL...\n"
         "       vorerudiv-cli --ldraw DIR [--quiet] [--embed] [--log FILE] --batch DIR\n"
         "\n"
         "Boxes the parts of LDraw models whose studs or undersides are covered, using the box\n"
         "variants and fitting files in DIR's parts\\b folder.\n"
         "\n"
         "  --ldraw DIR   the LDraw library directory; LDRAWDIR when not given\n"
         "  --batch DIR   process every *.mpd and then every *.ldr file of DIR\n"
         "  --log FILE    write the activity log to FILE at the end\n"
         "  --quiet       print one summary line per model instead of the activity log\n"
         "  --embed       also write MODEL.boxed.mpd: the output with the box variants it uses\n"
         "                embedded, for LDraw programs that do not read the parts\\b folder\n"
         "  --help        show this text\n"
         "  --version     show the program's version\n"
         "\n"
         "Each MODEL is opened, auto-checked and, when anything was boxed, saved as\n"
         "MODEL.modified.ldr. The activity log goes to standard output, errors to standard error.\n"
         "Exit status: 0 when every command succeeded, 1 when one ended with an error, 2 for a\n"
         "usage error.\n";
}

CliOptions parseCliOptions(const std::vector<std::string>& arguments, const std::string& ldrawFromEnvironment) {
  CliOptions options;
  options.ldrawDirectory = ldrawFromEnvironment;
  bool haveLdraw = !ldrawFromEnvironment.empty();
  CommonOptions common;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Advances the loop's own index, so the value is consumed and is not looked at as an option:
    // "--log --quiet" names a log file "--quiet" and leaves the log on. `argument` is bound to the
    // option before the index moves, and an option that comes last raises.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw Error("option " + argument + " needs a value");
      return arguments[++i];
    };
    const CommonOptions::Kind kind = common.read(argument);
    if (kind == CommonOptions::Kind::Common) continue;
    if (kind == CommonOptions::Kind::Operand) {
      options.models.push_back(argument);
    } else if (argument == "--ldraw") {
      options.ldrawDirectory = value();
      haveLdraw = true;
    } else if (argument == "--log") {
      options.logFile = value();
    } else if (argument == "--quiet") {
      options.quiet = true;
    } else if (argument == "--embed") {
      options.embed = true;
    } else if (argument == "--batch") {
      options.batchDirectory = value();
    } else {
      throw Error("unknown option " + argument);
    }
  }
  options.help = common.help;
  options.version = common.version;
  // Help and version leave before the checks below, so "--help" alone needs neither a directory
  // nor a model. An unknown option or a missing value has already raised in the loop, even beside
  // --help.
  if (options.help || options.version) return options;
  // Tests the flag, not the text: an empty value after --ldraw counts as given, an empty
  // environment value does not.
  if (!haveLdraw) throw Error("the LDraw directory is missing: give --ldraw DIR or set LDRAWDIR");
  if (options.batchDirectory && !options.models.empty()) throw Error("give either models or --batch DIR, not both");
  if (!options.batchDirectory && options.models.empty()) throw Error("nothing to do: give models or --batch DIR");
  return options;
}

}  // namespace vorerudiv
