#pragma once

#include <string_view>

namespace vorerudiv {

/// The part of a command line that every program reads alike: an argument is an operand when it
/// does not start with "-" or once "--" has ended the options; --help (also -h) and --version
/// are every program's own.
struct CommonOptions {
  enum class Kind { Operand, Common, Other };

  /// What `argument` is: an operand, a common option (recorded here; "--" is one), or an option
  /// of the program's own.
  Kind read(std::string_view argument);

  bool help = false;
  bool version = false;
  bool optionsEnded = false;
};

}  // namespace vorerudiv
