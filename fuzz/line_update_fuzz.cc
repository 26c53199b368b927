// Line fields and line rewriting on fuzzed lines: the fields, the line type and the box-name test
// against a direct reading of their rules, and the rewritten line against the line put together
// from those fields, its numbers read in field order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "model/line_update.h"
#include "model/number_text.h"
#include "platform/error.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// blank.
bool blank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Only a space ends a field, but trimming then drops every blank before the next one: "1 \t4"
// gives "1" and "4", while "1\t4" stays one field. Missing fields stay empty, text after the
// fifteenth is dropped, and the views point into `line`.
std::array<std::string_view, 15> fieldsOf(std::string_view line) {
  std::array<std::string_view, 15> fields{};
  std::string_view rest = trimmed(line);
  for (std::string_view& field : fields) {
    if (rest.empty()) break;
    const size_t space = rest.find(' ');
    field = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : trimmed(rest.substr(space + 1));
  }
  return fields;
}

// Only the first character after the blanks decides, so "12 x" has type 1; an empty line or any
// other start gives -1.
int lineTypeOf(std::string_view line) {
  const std::string_view rest = trimmed(line);
  if (rest.empty() || rest[0] < '0' || rest[0] > '5') return -1;
  return rest[0] - '0';
}

bool isBoxName(std::string_view name) {
  return name.size() >= 2 && (name[0] == 'B' || name[0] == 'b') && name[1] == '\\';
}

/// The rewritten line from the rules, or the message it raises.
struct Outcome {
  // Set only when nothing was raised; otherwise `message` holds the text of the first error.
  std::optional<std::string> line;
  std::string message;
};

Outcome expectedUpdate(const std::array<std::string_view, 15>& fields, int field, std::string_view newText) {
  Outcome outcome;
  try {
    std::array<double, 12> numbers{};
    // All twelve old numbers are read before the new text, so a bad old number raises first, even
    // when it is the one to be replaced.
    for (int i = 0; i < 12; ++i) numbers[i] = vorerudiv::readNumber(fields[2 + i]);
    std::string_view colour = fields[1];
    std::string_view name = fields[14];
    if (field == 2) colour = newText;
    // Numbers are kept from zero: field 3 is numbers[0] and field 14 is numbers[11].
    if (field >= 3 && field <= 14) numbers[field - 3] = vorerudiv::readNumber(newText);
    if (field == 15) name = newText;
    // The line starts with "1 " whatever its first field was, and a field number outside 2 to 15
    // still rewrites the whole line in this form.
    std::string line = "1 " + std::string(colour) + " ";
    for (const double number : numbers) line += vorerudiv::FloatToLDraw(number) + " ";
    outcome.line = line + std::string(name);
  } catch (const vorerudiv::Error& error) {
    outcome.message = error.what();
  }
  return outcome;
}

}  // namespace

// The input: a field number byte, the new text up to the first line feed, then the line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Gives -1 to 16, so numbers on both sides of the fifteen real fields are tried: byte 0 gives -1
  // and byte 17 gives 16.
  const int field = static_cast<int>(data[0] % 18) - 1;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t feed = rest.find('\n');
  const std::string_view newText = rest.substr(0, feed);
  // Without a line feed the whole rest is the new text and the line is empty.
  const std::string_view line = feed == std::string_view::npos ? std::string_view() : rest.substr(feed + 1);

  const auto fields = fieldsOf(line);
  const vorerudiv::LineFields split = vorerudiv::splitFields(line);
  for (int i = 0; i < 15; ++i) {
    require(split[i] == fields[i], "a split field differs from the field rules", line);
    // The split fields count from 0 and the extracted ones from 1.
    require(vorerudiv::ldExtractFromLine(line, i + 1) == fields[i], "an extracted field differs from the rules", line);
  }
  require(vorerudiv::ldExtractFromLine(line, 16).empty(), "field 16 is not empty", line);
  require(vorerudiv::ldLineType(line) == lineTypeOf(line), "the line type differs from the rules", line);
  require(vorerudiv::isBox(fields[14]) == isBoxName(fields[14]), "the box-name test differs from the rules",
          fields[14]);

  const Outcome expected = expectedUpdate(fields, field, newText);
  try {
    const std::string updated = vorerudiv::ldLineUpdate(line, field, newText);
    require(expected.line.has_value(), "a rewrite that must raise returned a line", line);
    require(updated == *expected.line, "the rewritten line differs from the rules", updated);
  } catch (const vorerudiv::Error& error) {
    require(!expected.line, "a rewrite that must succeed raised", error.what());
    require(error.what() == expected.message, "the rewrite raised another message", error.what());
  }
  return 0;
}
