#pragma once

#include <exception>

#include "commands/error_box.h"
#include "commands/host.h"
#include "commands/session.h"
#include "platform/file_system.h"

namespace vorerudiv {

/// Runs one command the way a front end's event runs it: an error that escapes it is shown in the
/// error message box and goes no further. Returns false when the command ended with an error.
template <typename Command>
bool runCommand(Session& session, Command&& command) {
  session.fileSystem.beginCommand();
  try {
    command(session);
    return true;
  } catch (const std::exception& error) {
    session.host.showError(errorBoxText(error.what()), programTitle(session.executablePath));
    return false;
  }
}

}  // namespace vorerudiv
