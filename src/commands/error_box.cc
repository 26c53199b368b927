/*
 * Makes the body and the caption of the error message box out of plain strings.
 */
#include "commands/error_box.h"

#include "platform/path_text.h"

namespace vorerudiv {

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned, so a last byte above 127, as in a UTF-8 letter, also gets the full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string programTitle(std::string_view executablePath) {
  std::string_view name = fileNamePart(executablePath);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (size_t i = 1; i < title.size(); ++i) title[i] = asciiLower(title[i]);
  return title;
}

}  // namespace vorerudiv
