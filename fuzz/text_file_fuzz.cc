// Text files on fuzzed bytes: the lines against the text file rules, a file of CR LF lines read
// and written back byte for byte, and a load and save through the file system that writes only
// the target.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/text_file.h"
#include "support/crlf_text.h"
#include "support/memory_file_system.h"
#include "support/require.h"
#include "support/watched_file_system.h"

namespace {

using vorerudiv::fuzzing::require;

// The expected split, written independently of the code under test: CR LF, a lone CR and a lone LF
// each end a line, so "a\r\n\nb" gives "a", "" and "b". The views point into the caller's bytes,
// which must outlive them.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  // The text ends at the first NUL; with none, find returns npos and substr keeps everything.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last break is a line of its own, but a break at the very end adds no empty
  // line.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// The last line gets its CR LF even if the input had none there; no lines give an empty string.
std::string joined(const std::vector<std::string_view>& lines) {
  std::string bytes;
  for (const std::string_view line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> expected = linesOf(bytes);
  require(vorerudiv::splitTextLines(bytes) == expected, "the lines differ from the text file rules", bytes);

  vorerudiv::Document document;
  document.loadFromBytes(bytes);
  require(document.count() == expected.size(), "the document holds another number of lines", bytes);
  const std::string written = document.toBytes();
  require(written == joined(expected), "the document's bytes are not its lines each ended by CR LF", bytes);
  // Only such input can come back unchanged: other breaks are rewritten as CR LF, and text from a
  // NUL on is dropped.
  if (vorerudiv::fuzzing::isCrLfText(bytes))
    require(written == bytes, "a CR LF file was not written back byte for byte", bytes);

  vorerudiv::fuzzing::MemoryFileSystem memory;
  memory.add("models/car.ldr", bytes);
  vorerudiv::fuzzing::WatchedFileSystem files(memory);
  vorerudiv::Document loaded;
  loaded.loadFromFile(files, "models/car.ldr");
  if (loaded.count() > 0) {
    // A replaced line is the only one whose bytes change.
    const size_t middle = loaded.count() / 2;
    loaded.replaceLine(middle, "0 replaced");
    loaded.appendLine("0");
    // The bound leaves out the appended "0", which has no entry in expected.
    for (size_t i = 0; i < loaded.count() - 1; ++i) {
      require(loaded.line(i) == (i == middle ? std::string_view("0 replaced") : expected[i]),
              "a line changed that was not replaced", bytes);
    }
  }
  loaded.saveToFile(files, "models/car.ldr.modified.ldr");
  // The whole list is compared, so a second write to the target would fail as well.
  require(files.changed == std::vector<std::string>{"models/car.ldr.modified.ldr"},
          "a file other than the target was written");
  require(*memory.find("models/car.ldr") == bytes, "the source changed", bytes);
  require(*memory.find("models/car.ldr.modified.ldr") == loaded.toBytes(), "the target is not the document", bytes);
  return 0;
}
