#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// What an output file's name adds to its model's: car.ldr is saved as car.ldr.modified.ldr.
inline constexpr std::string_view kOutputSuffix = ".modified.ldr";

struct Session;

/// Open: asks the host for a model file and loads it into the document. Raises the open error
/// after "Loading..." and the "Loaded " line have been logged.
void cmdOpenClick(Session& session);

/// Writes the document to `modelPath` followed by ".modified.ldr", logs "Saved " with that path
/// and records `modelName` followed by ".modified.ldr" in lstProcessed. Raises the create or
/// write error; nothing is then logged or recorded.
void saveModified(Session& session, std::string_view modelPath, std::string_view modelName);

/// Save: writes the document to the source path followed by ".modified.ldr". Raises the create
/// or write error; Save then stays enabled and nothing is logged or recorded.
void cmdSaveClick(Session& session);

/// Exit: a close request of the main window.
void cmdExitClick(Session& session);

/// The close step: writes the activity log to the log file beside the executable, or, when that
/// cannot be written, to vorerudiv/vorerudiv_stdout.txt in the user's state directory. Raises
/// the error of the last place tried when neither takes it.
void FormClose(Session& session);

/// The log file: "vorerudiv_stdout.txt" in the directory of the executable.
std::string logFilePath(const Session& session);

}  // namespace vorerudiv
