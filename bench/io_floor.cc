// What no implementation of the command line can skip, as a yardstick for it:
//   io_floor --ldraw DIR --log FILE MODEL
// reads the model and each fitting file it names once, splits every field of every line, and
// writes the output and the log (to standard output and to FILE) as the program does, fsync and
// all. Its log is the part every run writes whatever it decides: a "Check Line " line per model
// line, and four "Searching for " lines per placement, as the collection pass names the fitting
// file and each of the three coverage passes the box part probe (boxed or not, every eligible
// placement is probed). It writes them for every placement, transparent or tilted too, which
// the real log's "Found " and "Missing!! " lines outweigh many times.
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "boxing/base_dir.h"
#include "boxing/library_paths.h"
#include "commands/file_commands.h"
#include "document/activity_log.h"
#include "document/text_file.h"
#include "model/line_fields.h"
#include "platform/local_file_system.h"

namespace {

struct Arguments {
  std::string ldraw, log, model;
};

bool parse(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--ldraw" || argument == "--log") && i + 1 < argc) {
      (argument == "--ldraw" ? arguments.ldraw : arguments.log) = argv[++i];
    } else {
      arguments.model = argument;
    }
  }
  return !arguments.ldraw.empty() && !arguments.log.empty() && !arguments.model.empty();
}

// Every field of every line of a fitting file, as reading its points must split them.
size_t splitFitting(const std::string& bytes) {
  size_t fieldBytes = 0;
  for (const std::string_view line : vorerudiv::splitTextLines(bytes)) {
    for (const std::string_view field : vorerudiv::splitFields(line)) fieldBytes += field.size();
  }
  return fieldBytes;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Arguments arguments;
  if (!parse(argc, argv, arguments)) {
    std::cerr << "usage: io_floor --ldraw DIR --log FILE MODEL\n";
    return 2;
  }
  vorerudiv::LocalFileSystem fileSystem;
  const std::string baseDir = vorerudiv::baseDirOf(arguments.ldraw);
  const std::string model = fileSystem.readFile(arguments.model);
  const std::vector<std::string_view> lines = vorerudiv::splitTextLines(model);

  std::unordered_map<std::string, std::string> fittings;  // path to bytes, each read once
  // Kept in its written form, grown in place, as the program keeps its log.
  vorerudiv::ActivityLog log;
  size_t fieldBytes = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    log.append("Check Line ", std::to_string(i));
    const vorerudiv::LineFields fields = vorerudiv::splitFields(lines[i]);
    for (const std::string_view field : fields) fieldBytes += field.size();
    if (vorerudiv::field(fields, 1) != "1" || vorerudiv::field(fields, 15).size() <= 4) continue;
    const std::string path =
        vorerudiv::fittingFilePath(baseDir, vorerudiv::partOfBoxName(vorerudiv::field(fields, 15)));
    log.append("Searching for ", path);
    const std::string probe = vorerudiv::boxPartProbePath(baseDir, vorerudiv::field(fields, 15));
    for (int pass = 0; pass < 3; ++pass) log.append("Searching for ", probe);
    if (auto [entry, added] = fittings.try_emplace(path); added && fileSystem.fileExists(path)) {
      entry->second = fileSystem.readFile(path);
      fieldBytes += splitFitting(entry->second);
    }
  }

  fileSystem.writeFile(arguments.model + std::string(vorerudiv::kOutputSuffix),
                       vorerudiv::joinTextLines(lines.size(), [&lines](size_t i) { return lines[i]; }));
  std::cout.write(log.bytes().data(), static_cast<std::streamsize>(log.bytes().size()));
  std::cout.flush();
  log.saveToFile(fileSystem, arguments.log);
  return fieldBytes == 0 ? 1 : 0;
}
