#include "boxing/replace.h"

#include <exception>
#include <string>
#include <vector>

#include "boxing/fitting_library.h"
#include "boxing/library_paths.h"
#include "commands/session.h"
#include "model/line_fields.h"
#include "model/line_update.h"
#include "platform/file_system.h"
#include "platform/in_parallel.h"

namespace vorerudiv {
namespace {

// A name already in the box folder keeps whatever prefix it bears.
std::string boxNameOf(std::string_view name, std::string_view prefix) {
  return isBox(name) ? std::string(name) : std::string(prefix) + std::string(name);
}

// The marked type-1 lines rewritten with their box names, made on all cores before the loop that
// decides which rewrites are used: a rewrite depends on its line alone. A line whose rewriting
// raises is left empty (no rewrite is), and the loop rewrites it itself, raising in its place.
std::vector<std::string> rewrittenAhead(const Document& document, const std::vector<size_t>& marked,
                                        std::string_view prefix) {
  std::vector<std::string> rewritten(marked.size());
  inParallel(marked.size(), 512, [&](size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
      const std::string_view line = document.line(marked[k]);
      try {
        rewritten[k] = ldLineUpdate(line, 15, boxNameOf(ldExtractFromLine(line, 15), prefix));
      } catch (const std::exception&) {
        rewritten[k].clear();
      }
    }
  });
  return rewritten;
}

}  // namespace

void cmdReplaceClick(Session& session) {
  FittingLibrary library(session.fileSystem);
  replaceMarked(session, library);
}

void replaceMarked(Session& session, FittingLibrary& library) {
  Document& document = session.document;
  std::vector<size_t> marked;
  for (size_t i = 0; i < document.count(); ++i) {
    if (document.checked(i) && ldLineType(document.line(i)) == 1) marked.push_back(i);
  }
  std::vector<std::string> rewritten = rewrittenAhead(document, marked, session.BoxPrefix);
  int replaced = 0;
  for (size_t k = 0; k < marked.size(); ++k) {
    const size_t i = marked[k];
    const std::string_view line = document.line(i);
    const std::string boxName = boxNameOf(ldExtractFromLine(line, 15), session.BoxPrefix);
    const std::string path = boxVariantPath(session.BaseDir, boxName);
    if (library.fileExists(boxName, path)) {
      session.log.append("Found ", path);
      document.replaceLine(i, rewritten[k].empty() ? ldLineUpdate(line, 15, boxName) : std::move(rewritten[k]));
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
