/*
 * Builds the Error values for failed file operations and returns them, leaving the throw to the
 * caller. The open and create functions hand a verb and a noun to one shared helper, which appends
 * the system's reason for the given errno value.
 */
#include "platform/file_errors.h"

#include <cstring>
#include <string>

namespace vorerudiv {
namespace {

// The reason as the message box wants it: trailing blanks, breaks and full stops removed.
std::string reasonText(int errnoValue) {
  std::string reason = std::strerror(errnoValue);
  // Without the cast, bytes from 0x80 up would be negative where char is signed and be stripped as
  // blanks.
  while (!reason.empty() && (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason;
}

Error fileError(std::string_view verb, std::string_view pathText, int errnoValue, std::string_view noun = "file") {
  std::string message = "Cannot ";
  message.append(verb).append(" ").append(noun).append(" \"");
  message += pathText;
  message += "\". ";
  message += reasonText(errnoValue);
  return Error(message);
}

}  // namespace

Error cannotOpenFile(std::string_view pathText, int errnoValue) { return fileError("open", pathText, errnoValue); }

Error cannotCreateFile(std::string_view pathText, int errnoValue) { return fileError("create", pathText, errnoValue); }

Error cannotCreateDirectory(std::string_view pathText, int errnoValue) {
  return fileError("create", pathText, errnoValue, "directory");
}

Error streamWriteError() { return Error("Stream write error"); }

}  // namespace vorerudiv
