#include "commands/file_commands.h"

#include "commands/busy_cursor.h"
#include "commands/host.h"
#include "commands/scope_exit.h"
#include "commands/session.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

/// Creates the directory and every missing one above it.
void createDirectories(FileSystem& fileSystem, const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    fileSystem.createDirectory(path.substr(0, slash));
  }
  fileSystem.createDirectory(path);
}

}  // namespace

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

void FormClose(Session& session) {
  try {
    session.log.saveToFile(session.fileSystem, logFilePath(session));
  } catch (const Error&) {
    // An installed copy's directory is seldom the user's to write; the user's own state
    // directory takes the log then.
    if (session.stateDirectory.empty()) throw;
    const std::string directory = session.stateDirectory + "/vorerudiv";
    createDirectories(session.fileSystem, directory);
    session.log.saveToFile(session.fileSystem, directory + "/vorerudiv_stdout.txt");
  }
}

}  // namespace vorerudiv
