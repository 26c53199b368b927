#include "model/line_fields.h"

#include "model/box_library.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

std::string_view trimBlanks(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isBlank(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

/// Cuts the next field off the front of `rest`, a text already trimmed at both ends, leaving
/// the text after the field's space trimmed in turn. Its end is the line's trimmed end, so only
/// the blanks after the space need skipping.
std::string_view takeField(std::string_view& rest) {
  // Fields are a few bytes long: a plain scan beats a library search call here.
  std::size_t space = 0;
  while (space < rest.size() && rest[space] != ' ') ++space;
  const std::string_view field = rest.substr(0, space);
  std::size_t next = space;
  while (next < rest.size() && isBlank(rest[next])) ++next;
  rest.remove_prefix(next);
  return field;
}

}  // namespace

LineFields splitFields(std::string_view line) {
  LineFields fields;
  std::string_view rest = trimBlanks(line);
  for (std::size_t i = 0; i < kFieldCount && !rest.empty(); ++i) fields[i] = takeField(rest);
  return fields;
}

std::string_view ldExtractFromLine(std::string_view line, int field) {
  if (field < 1 || field > static_cast<int>(kFieldCount)) return {};
  std::string_view rest = trimBlanks(line);
  std::string_view text;
  for (int i = 1; i <= field; ++i) {
    if (rest.empty()) return {};
    text = takeField(rest);
  }
  return text;
}

int ldLineType(std::string_view line) {
  for (const char c : line) {
    if (isBlank(c)) continue;
    return c >= '0' && c <= '5' ? c - '0' : -1;
  }
  return -1;
}

bool isBox(std::string_view name) {
  return name.size() >= kFullBoxPrefix.size() &&
         equalsIgnoringCase(name.substr(0, kFullBoxPrefix.size()), kFullBoxPrefix);
}

}  // namespace vorerudiv
