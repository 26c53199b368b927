/*
 * Takes one argument per call, in command-line order, because "--" sets optionsEnded and thereby
 * turns every later argument into an operand.
 */
#include "platform/common_options.h"

namespace vorerudiv {

CommonOptions::Kind CommonOptions::read(std::string_view argument) {
  if (optionsEnded || argument.empty() || argument[0] != '-') return Kind::Operand;
  if (argument == "--") {
    optionsEnded = true;
  } else if (argument == "--help" || argument == "-h") {
    help = true;
  } else if (argument == "--version") {
    version = true;
  } else {
    // A lone "-" ends up here too.
    return Kind::Other;
  }
  return Kind::Common;
}

}  // namespace vorerudiv
