#include "boxing/transparency.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "boxing/model_section.h"
#include "document/document.h"
#include "model/integer_text.h"
#include "model/line_fields.h"
#include "platform/error.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

constexpr std::int32_t kMainColour = 16;
constexpr std::int32_t kEdgeColour = 24;

/// The text after the first `count` fields of a line, blanks around it dropped: the whole name
/// of an embedded file, which may hold spaces, on a "0 FILE" or a type-1 line.
std::string_view textAfterFields(std::string_view line, int count) {
  size_t i = 0;
  for (int k = 0; k < count; ++k) {
    while (i < line.size() && isBlank(line[i])) ++i;
    while (i < line.size() && !isBlank(line[i])) ++i;
  }
  while (i < line.size() && isBlank(line[i])) ++i;
  size_t end = line.size();
  while (end > i && isBlank(line[end - 1])) --end;
  return line.substr(i, end - i);
}

/// Embedded file names compare as LDraw programs compare them: letter case and the kind of
/// slash do not count.
std::string nameKey(std::string_view name) {
  std::string key = foldedCase(name);
  for (char& c : key) c = c == '\\' ? '/' : c;
  return key;
}

}  // namespace

Transparency::Transparency(ColourTable table, const Document& document) : table_(std::move(table)) {
  // The first file of a name is the one its name stands for.
  std::unordered_map<std::string, std::uint32_t> files;
  std::uint32_t section = 0;
  for (size_t i = 0; i < document.count(); ++i) {
    const std::string_view line = document.line(i);
    if (ldLineType(line) != 0) continue;
    const LineFields fields = splitFields(line);
    if (!beginsModelSection(fields)) continue;
    ++section;
    if (field(fields, 2) == "FILE") files.try_emplace(nameKey(textAfterFields(line, 2)), section);
  }
  if (files.empty()) return;

  // Which file places which, in a colour of its own or in the colour it is placed in.
  std::vector<std::vector<std::uint32_t>> inheritedBy(section + 1);
  std::vector<std::uint32_t> reached;
  placedTransparent_.assign(section + 1, false);
  section = 0;
  for (size_t i = 0; i < document.count(); ++i) {
    const std::string_view line = document.line(i);
    const int type = ldLineType(line);
    if (type == 0 && beginsModelSection(splitFields(line))) ++section;
    if (type != 1) continue;
    const auto file = files.find(nameKey(textAfterFields(line, 14)));
    if (file == files.end()) continue;
    std::int32_t colour = 0;
    try {
      colour = readInteger(ldExtractFromLine(line, 2));
    } catch (const Error&) {
      continue;
    }
    if (table_.isTransparent(colour)) {
      if (!placedTransparent_[file->second]) reached.push_back(file->second);
      placedTransparent_[file->second] = true;
    } else if (colour == kMainColour || colour == kEdgeColour) {
      inheritedBy[section].push_back(file->second);
    }
  }
  while (!reached.empty()) {
    const std::uint32_t placing = reached.back();
    reached.pop_back();
    for (const std::uint32_t placed : inheritedBy[placing]) {
      if (placedTransparent_[placed]) continue;
      placedTransparent_[placed] = true;
      reached.push_back(placed);
    }
  }
}

bool Transparency::isTransparent(std::int32_t colour, std::uint32_t section) const {
  if (table_.isTransparent(colour)) return true;
  const bool inherits = colour == kMainColour || colour == kEdgeColour;
  return inherits && section < placedTransparent_.size() && placedTransparent_[section];
}

}  // namespace vorerudiv
