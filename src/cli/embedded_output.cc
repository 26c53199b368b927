/*
 * Derives the self-contained document from an output already on disk, so it has to run after the
 * save; the session's own document is not touched.
 */
#include "cli/embedded_output.h"

#include "boxing/embedded_document.h"
#include "commands/file_commands.h"
#include "commands/session.h"
#include "document/document.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {

void writeEmbeddedDocument(Session& session, const std::string& outputPath) {
  // Read back from the output, so the document holds exactly what was saved.
  Document output;
  output.loadFromFile(session.fileSystem, outputPath);
  // The suffix is cut by length alone, so the path must end in it: car.ldr.modified.ldr gives
  // car.ldr.
  const std::string modelPath = outputPath.substr(0, outputPath.size() - kOutputSuffix.size());
  const std::string path = modelPath + std::string(kEmbeddedSuffix);
  session.fileSystem.writeFile(path,
                               embeddedDocument(session.fileSystem, session.BaseDir, output, fileNamePart(modelPath)));
  // ModelReport recognises this line by its "Wrote " and its suffix; keep the wording in step.
  session.log.append("Wrote " + path);
}

}  // namespace vorerudiv
