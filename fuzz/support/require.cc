#include "support/require.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorerudiv::fuzzing {
namespace {

void printEscaped(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && byte != '\\') {
      std::fputc(byte, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", byte);
    }
  }
}

}  // namespace

void fail(std::string_view property, std::string_view text) {
  std::fprintf(stderr, "\n== property broken: %.*s\n== text: \"", static_cast<int>(property.size()), property.data());
  printEscaped(text);
  std::fputs("\"\n", stderr);
  std::abort();
}

bool isConversionMessage(std::string_view message, std::string_view text, std::string_view kind) {
  const std::string expected = "'" + std::string(text) + "' is not a valid " + std::string(kind) + " value";
  // what() is a C string: a NUL in the text ends it there. Text files never hand one on.
  return message == std::string_view(expected).substr(0, expected.find('\0'));
}

}  // namespace vorerudiv::fuzzing
