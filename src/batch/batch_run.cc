#include "batch/batch_run.h"

#include <exception>
#include <string>

#include "boxing/auto_check.h"
#include "commands/busy_cursor.h"
#include "commands/file_commands.h"
#include "commands/scope_exit.h"
#include "commands/session.h"
#include "platform/file_system.h"

namespace vorerudiv {
namespace {

// The document holds this model now, so a Save after the run writes beside it.
void loadSource(Session& session, const std::string& fullPath) {
  session.document.loadFromFile(session.fileSystem, fullPath);
  session.sourcePath = fullPath;
  session.lblFilename = fullPath;
}

void processEntry(Session& session, const std::string& name) {
  session.document.clear();
  if (session.lstProcessed.containsIgnoringCase(name)) return;
  const std::string fullPath = session.txtBatch + "\\" + name;
  {
    ScopeExit loaded([&session, &name] { session.log.append("Loaded " + name); });
    if (session.fileSystem.fileExists(fullPath)) loadSource(session, fullPath);
  }
  if (!session.fileSystem.fileExists(fullPath)) return;

  // Each model's output depends on its own AutoCheck alone, not on the models before it.
  session.saveEnabled = false;
  std::exception_ptr autoCheckError;
  try {
    cmdFittingsClick(session);
  } catch (...) {
    autoCheckError = std::current_exception();
  }
  // The output is written whenever the AutoCheck enabled Save, also when it raised after boxing.
  if (session.saveEnabled) saveModified(session, fullPath, name);
  if (autoCheckError) std::rethrow_exception(autoCheckError);
}

}  // namespace

void BatchProcess(Session& session, std::string_view mask) {
  if (!session.fileSystem.directoryExists(session.txtBatch)) return;
  if (!session.fileSystem.directoryExists(session.txtBaseDir)) return;
  BusyCursor busy(session.host);
  const std::string pattern = session.txtBatch + "\\" + std::string(mask);
  for (const std::string& name : session.fileSystem.listFiles(pattern)) processEntry(session, name);
}

void btnBathClick(Session& session) {
  BatchProcess(session, "*.mpd");
  session.saveEnabled = false;
  BatchProcess(session, "*.ldr");
  session.saveEnabled = false;
}

}  // namespace vorerudiv
