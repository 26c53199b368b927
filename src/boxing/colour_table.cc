/*
 * Collects the colour codes whose ALPHA is below 255 from the library's LDConfig.ldr and answers
 * transparency queries from that set. Each line is cut into blank-separated words and scanned for
 * keywords, so the order of the attributes does not matter. When the file is missing, a default
 * table answers from a fixed range of codes instead.
 */
#include "boxing/colour_table.h"

#include <charconv>
#include <string>
#include <vector>

#include "document/text_file.h"
#include "model/line_fields.h"
#include "platform/file_system.h"

namespace vorerudiv {
namespace {

constexpr std::int32_t kOpaqueAlpha = 255;

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool readDecimal(std::string_view text, std::int32_t& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check is what rejects
  // "128x". By then value already holds 128, and callers must not use it after a false result.
  return failure == std::errc() && end == text.data() + text.size();
}

}  // namespace

ColourTable ColourTable::fromLdConfig(std::string_view bytes) {
  ColourTable table;
  table.fromLibrary_ = true;
  for (const std::string_view line : splitTextLines(bytes)) {
    // 0 !COLOUR name CODE n VALUE #RRGGBB EDGE #RRGGBB [ALPHA a] [LUMINANCE l] [finish]
    const std::vector<std::string_view> w = words(line);
    if (w.size() < 2 || w[0] != "0" || w[1] != "!COLOUR") continue;
    std::int32_t code = 0, alpha = kOpaqueAlpha;
    bool coded = false;
    // A MATERIAL's own parameters follow it; only the colour's are read.
    for (size_t k = 2; k + 1 < w.size() && w[k] != "MATERIAL"; ++k) {
      if (w[k] == "CODE") coded = readDecimal(w[k + 1], code);
      // An ALPHA that does not parse makes the colour transparent.
      if (w[k] == "ALPHA" && !readDecimal(w[k + 1], alpha)) alpha = 0;
    }
    // Without a readable CODE the line is dropped, as code may still be its initial 0.
    if (coded && alpha < kOpaqueAlpha) table.transparent_.insert(code);
  }
  return table;
}

bool ColourTable::isTransparent(std::int32_t colour) const {
  if (colour >= 0x3000000 && colour <= 0x3FFFFFF) return true;
  if (!fromLibrary_) return colour >= 32 && colour <= 47;
  return transparent_.contains(colour);
}

ColourTable readColourTable(FileSystem& fileSystem, std::string_view baseDir) {
  const std::string path = std::string(baseDir) + "LDConfig.ldr";
  if (!fileSystem.fileExists(path)) return {};
  return ColourTable::fromLdConfig(fileSystem.readFile(path));
}

}  // namespace vorerudiv
