#include "commands/file_commands.h"

#include "commands/busy_cursor.h"
#include "commands/host.h"
#include "commands/scope_exit.h"
#include "commands/session.h"
#include "platform/path_text.h"

namespace vorerudiv {

void cmdOpenClick(Session& session) {
  const auto chosen = session.host.chooseModelFile(session.sourcePath);
  if (!chosen) return;
  {
    // Declared first so that it runs last: the cursor is back before "Loaded " is logged.
    ScopeExit loaded([&session, &chosen] { session.log.append("Loaded " + std::string(fileNamePart(*chosen))); });
    BusyCursor busy(session.host);
    session.log.append("Loading...");
    session.document.loadFromFile(session.fileSystem, *chosen);
  }
  // Only a model that loaded becomes the source: Save writes beside the model it holds.
  session.sourcePath = *chosen;
  session.saveEnabled = false;
  session.lblFilename = session.sourcePath;
}

void saveModified(Session& session, std::string_view modelPath, std::string_view modelName) {
  const std::string outputPath = std::string(modelPath) + std::string(kOutputSuffix);
  session.document.saveToFile(session.fileSystem, outputPath);
  session.log.append("Saved " + outputPath);
  session.lstProcessed.append(std::string(modelName) + std::string(kOutputSuffix));
}

void cmdSaveClick(Session& session) {
  saveModified(session, session.sourcePath, fileNamePart(session.sourcePath));
  session.saveEnabled = false;
}

void cmdExitClick(Session& session) { session.host.requestClose(); }

std::string logFilePath(const Session& session) {
  return std::string(directoryPart(session.executablePath)) + "vorerudiv_stdout.txt";
}

void FormClose(Session& session) { session.log.saveToFile(session.fileSystem, logFilePath(session)); }

}  // namespace vorerudiv
