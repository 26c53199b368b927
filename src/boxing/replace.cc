#include "boxing/replace.h"

#include "boxing/fitting_library.h"
#include "boxing/library_paths.h"
#include "commands/session.h"
#include "model/line_fields.h"
#include "model/line_update.h"
#include "platform/file_system.h"

namespace vorerudiv {

void cmdReplaceClick(Session& session) {
  FittingLibrary library(session.fileSystem);
  replaceMarked(session, library);
}

void replaceMarked(Session& session, FittingLibrary& library) {
  Document& document = session.document;
  const size_t lineCount = document.count();
  int replaced = 0;
  for (size_t i = 0; i < lineCount; ++i) {
    const std::string_view line = document.line(i);
    if (!document.checked(i) || ldLineType(line) != 1) continue;
    const std::string_view name = ldExtractFromLine(line, 15);
    // A name already in the box folder keeps whatever prefix it bears.
    const std::string boxName = isBox(name) ? std::string(name) : session.BoxPrefix + std::string(name);
    const std::string path = boxVariantPath(session.BaseDir, boxName);
    if (library.fileExists(boxName, path)) {
      session.log.append("Found ", path);
      document.replaceLine(i, ldLineUpdate(line, 15, boxName));
      ++replaced;
      ++session.BoxedTotal;
    } else {
      session.log.append("Missing!! ", path);
    }
  }
  if (replaced == 0) return;
  session.saveEnabled = true;
  const std::string summary = "Boxed " + std::to_string(replaced) + " parts (" + session.BoxPrefix + ").";
  document.appendLine("0 // " + summary);
  session.log.append(summary);
}

}  // namespace vorerudiv
