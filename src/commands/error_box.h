#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// The text of the error message box: the message, with "." appended when its last character's
/// code is above that of "." (letters, digits, "/", ":").
std::string errorBoxText(std::string_view message);

/// The program title: the executable's file name, cut at its first full stop, every character
/// after the first in lower case.
std::string programTitle(std::string_view executablePath);

}  // namespace vorerudiv
