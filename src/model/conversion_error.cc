/*
 * Builds the exception for field text that cannot be read, quoting the text unchanged; throwing it
 * is left to the caller.
 */
#include "model/conversion_error.h"

#include <string>

namespace vorerudiv {

Error conversionError(std::string_view text, std::string_view kind) {
  std::string message;
  // The fixed wording takes 1 + 17 + 6 = 24 characters.
  message.reserve(text.size() + kind.size() + 24);
  message.append("'").append(text).append("' is not a valid ").append(kind).append(" value");
  return Error(message);
}

}  // namespace vorerudiv
