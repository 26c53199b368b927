#include "boxing/embedded_document.h"

#include <set>
#include <vector>

#include "boxing/library_paths.h"
#include "document/document.h"
#include "document/text_file.h"
#include "model/line_fields.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

bool beginsFile(const LineFields& fields) { return field(fields, 1) == "0" && field(fields, 2) == "FILE"; }

// The box variants in the order they are first named, each name once.
class VariantList {
 public:
  /// Counts a file the document defines itself, which is never embedded.
  void defined(std::string_view name) { seen_.insert(foldedCase(name)); }
  /// Takes in the box variant a line places, if it places one.
  void note(std::string_view line) {
    if (ldLineType(line) != 1) return;
    const std::string_view name = ldExtractFromLine(line, 15);
    if (isBox(name) && seen_.insert(foldedCase(name)).second) names_.emplace_back(name);
  }
  size_t count() const { return names_.size(); }
  const std::string& name(size_t index) const { return names_[index]; }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> names_;
};

void appendLine(std::string& bytes, std::string_view line) {
  bytes += line;
  bytes += "\r\n";
}

}  // namespace

std::string embeddedDocument(FileSystem& fileSystem, std::string_view baseDir, const Document& model,
                             std::string_view modelName) {
  std::string bytes;
  VariantList variants;
  if (model.count() == 0 || !beginsFile(splitFields(model.line(0)))) {
    appendLine(bytes, "0 FILE " + std::string(modelName));
  }
  for (size_t i = 0; i < model.count(); ++i) {
    const LineFields fields = splitFields(model.line(i));
    if (beginsFile(fields)) variants.defined(field(fields, 3));
  }
  for (size_t i = 0; i < model.count(); ++i) {
    appendLine(bytes, model.line(i));
    variants.note(model.line(i));
  }
  // The list grows while it is walked: a variant may place variants of its own.
  for (size_t k = 0; k < variants.count(); ++k) {
    const std::string name = variants.name(k);
    const std::string path = boxVariantPath(baseDir, name);
    if (!staysInLibrary(name) || !fileSystem.fileExists(path)) continue;
    const std::string file = fileSystem.readFile(path);
    appendLine(bytes, "0 FILE " + name);
    for (const std::string_view line : splitTextLines(file)) {
      appendLine(bytes, line);
      variants.note(line);
    }
  }
  return bytes;
}

}  // namespace vorerudiv
