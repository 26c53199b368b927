#pragma once

#include <cstdint>
#include <string>

#include "document/activity_log.h"
#include "document/document.h"
#include "document/processed_names.h"

namespace vorerudiv {

class FileSystem;
class Host;
class ProgressSink;

/// Everything the main window owns, for one run of the program. The commands are free functions
/// over it; the window, the command-line program and the tests each hold one.
struct Session {
  Session(FileSystem& fileSystem, Host& host, std::string executablePath)
      : fileSystem(fileSystem), host(host), executablePath(std::move(executablePath)) {}

  FileSystem& fileSystem;
  Host& host;
  std::string executablePath;  ///< where the log file goes and what the program title is made of
  /// The user's state directory, where the log file goes when the executable's takes none;
  /// empty for no such place.
  std::string stateDirectory;

  Document document;
  ActivityLog log;
  ProcessedNames lstProcessed;
  std::string txtBaseDir;   ///< the LDraw directory text, as typed
  std::string txtBatch;     ///< the batch directory text, as typed
  std::string sourcePath;   ///< the model last loaded, by Open or by the batch run
  std::string lblFilename;  ///< the source file label: the source path
  bool saveEnabled = false;
  ProgressSink* progress = nullptr;  ///< told how far the long passes are; not owned, may be null

  // Values that live as long as the process.
  std::string BaseDir;
  std::string BoxPrefix;
  std::int32_t BoxedTotal = 0;
};

}  // namespace vorerudiv
