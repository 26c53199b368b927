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

// Writes the model's output when its AutoCheck enabled Save, also after an AutoCheck that
// raised once it had boxed something.
void writeOutputIfChanged(Session& session, const std::string& name, const std::string& fullPath) {
  if (!session.saveEnabled) return;
  const std::string outputPath = fullPath + std::string(kOutputSuffix);
  session.document.saveToFile(session.fileSystem, outputPath);
  session.log.append("Saved " + outputPath);
  session.lstProcessed.append(name + std::string(kOutputSuffix));
}

void processEntry(Session& session, const std::string& name) {
  session.document.clear();
  if (session.lstProcessed.containsIgnoringCase(name)) return;
  const std::string fullPath = session.txtBatch + "\\" + name;
  {
    ScopeExit loaded([&session, &name] { session.log.append("Loaded " + name); });
    if (session.fileSystem.fileExists(fullPath)) session.document.loadFromFile(session.fileSystem, fullPath);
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
  writeOutputIfChanged(session, name, fullPath);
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
