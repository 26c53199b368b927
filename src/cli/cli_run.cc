#include "cli/cli_run.h"

#include "batch/batch_run.h"
#include "boxing/auto_check.h"
#include "cli/cli_options.h"
#include "cli/console_host.h"
#include "cli/embedded_output.h"
#include "cli/log_fan_out.h"
#include "cli/model_report.h"
#include "cli/saved_outputs.h"
#include "cli/terminal_progress.h"
#include "commands/command_boundary.h"
#include "commands/file_commands.h"
#include "commands/session.h"
#include "model/box_library.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/program_version.h"
#include "platform/shell_word.h"

namespace vorerudiv {
namespace {

// Shorter models are done before progress would be worth reading.
constexpr size_t kProgressMinimumLines = 100000;

// Each model as a user would take it through the window: Open, AutoCheck, and Save when
// something was boxed.
bool processModels(Session& session, ConsoleHost& host, const std::vector<std::string>& models) {
  bool allSucceeded = true;
  for (const std::string& model : models) {
    host.setNextModel(model);
    bool succeeded = runCommand(session, cmdOpenClick) && runCommand(session, cmdFittingsClick);
    if (succeeded && session.saveEnabled) succeeded = runCommand(session, cmdSaveClick);
    allSucceeded = allSucceeded && succeeded;
  }
  return allSucceeded;
}

// The self-contained documents of an earlier run lie among the batch's *.mpd files: they count as
// outputs the run wrote itself, which it skips.
void skipEmbeddedDocuments(Session& session) {
  const std::string pattern = session.txtBatch + "\\*" + std::string(kEmbeddedSuffix);
  for (std::string& name : session.fileSystem.listFiles(pattern)) session.lstProcessed.append(std::move(name));
}

// Without its box folder the library boxes nothing, which the log would only show as missing files.
void warnWithoutBoxFolder(FileSystem& fileSystem, const std::string& ldrawDirectory, std::ostream& err) {
  if (fileSystem.directoryExists(ldrawDirectory + "/" + std::string(kBoxFolderPath))) return;
  err << "vorerudiv-cli: the LDraw directory \"" << ldrawDirectory << "\" has no " << kBoxFolderPath
      << " folder of box variants and fitting files, so nothing is boxed; make one with: vorerudiv-fit --ldraw "
      << shellWord(ldrawDirectory) << "\n";
}

}  // namespace

int runCli(const std::vector<std::string>& arguments, const CliEnvironment& environment, FileSystem& fileSystem,
           const std::string& executablePath, std::ostream& out, std::ostream& err) {
  CliOptions options;
  try {
    options = parseCliOptions(arguments, environment.ldrawDirectory);
  } catch (const Error& error) {
    err << "vorerudiv-cli: " << error.what() << "\n" << cliUsage();
    return 2;
  }
  if (options.help) {
    out << cliUsage();
    return 0;
  }
  if (options.version) {
    out << versionText("vorerudiv-cli");
    return 0;
  }
  // The window would silently do nothing; on the command line that is a mistyped argument.
  const auto missing = [&](const char* what, const std::string& directory) {
    if (fileSystem.directoryExists(directory)) return false;
    err << "vorerudiv-cli: the " << what << " directory \"" << directory << "\" does not exist\n" << cliUsage();
    return true;
  };
  if (missing("LDraw", options.ldrawDirectory)) return 2;
  if (options.batchDirectory && missing("batch", *options.batchDirectory)) return 2;
  warnWithoutBoxFolder(fileSystem, options.ldrawDirectory, err);

  ConsoleHost host(out, err);
  Session session(fileSystem, host, executablePath);
  ModelReport report(session.document, out);
  TerminalProgress progress(err, kProgressMinimumLines);
  if (environment.errorIsTerminal && (options.quiet || !environment.outputIsTerminal)) session.progress = &progress;
  SavedOutputs saved;
  LogFanOut sinks;
  sinks.add(options.quiet ? static_cast<LogSink*>(&report) : &host);
  if (options.embed) sinks.add(&saved);
  session.log.setSink(&sinks);
  // The sinks see every line as it comes; only a log file needs them kept.
  session.log.setKept(options.logFile.has_value());
  session.txtBaseDir = options.ldrawDirectory;

  bool succeeded = true;
  if (options.batchDirectory) {
    session.txtBatch = *options.batchDirectory;
    skipEmbeddedDocuments(session);
    succeeded = runCommand(session, btnBathClick);
  } else {
    succeeded = processModels(session, host, options.models);
  }
  if (options.quiet) report.finish();
  // After the run, so that a batch run never takes a document it wrote for a model of its own.
  for (const std::string& output : saved.paths()) {
    succeeded = runCommand(session, [&output](Session& s) { writeEmbeddedDocument(s, output); }) && succeeded;
  }
  if (options.logFile) {
    succeeded = runCommand(session, [&](Session& s) { s.log.saveToFile(s.fileSystem, *options.logFile); }) && succeeded;
  }
  out.flush();
  return succeeded ? 0 : 1;
}

}  // namespace vorerudiv
