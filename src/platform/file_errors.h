#pragma once

#include <string_view>

#include "platform/error.h"

namespace vorerudiv {

/// `Cannot open file "PATH". REASON`, the reason being the system's text for `errnoValue`.
Error cannotOpenFile(std::string_view pathText, int errnoValue);

/// `Cannot create file "PATH". REASON`.
Error cannotCreateFile(std::string_view pathText, int errnoValue);

/// `Cannot create directory "PATH". REASON`.
Error cannotCreateDirectory(std::string_view pathText, int errnoValue);

/// "Stream write error": fewer bytes reached the file than it should hold.
Error streamWriteError();

}  // namespace vorerudiv
