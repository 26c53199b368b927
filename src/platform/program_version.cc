#include "platform/program_version.h"

namespace vorerudiv {

// The build passes the project's version, so one number in the build files serves every program.
std::string versionText(std::string_view program) { return std::string(program) + " " VORERUDIV_VERSION "\n"; }

}  // namespace vorerudiv
