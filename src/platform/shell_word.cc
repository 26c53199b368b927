/*
 * Quotes a string for a POSIX shell by testing each character against a short list of harmless
 * ones.
 */
#include "platform/shell_word.h"

namespace vorerudiv {
namespace {

bool isLiteral(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/._-+:,@%=").find(c) != std::string_view::npos;
}

}  // namespace

std::string shellWord(std::string_view text) {
  // Empty text must come out as '', or the word would vanish from the command.
  bool literal = !text.empty();
  for (char c : text) literal = literal && isLiteral(c);
  if (literal) return std::string(text);
  std::string word = "'";
  // For example, it's becomes 'it'\''s'.
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace vorerudiv
