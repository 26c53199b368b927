#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// `text` as one word of a POSIX shell command: unchanged when it holds only characters the shell
/// takes literally, otherwise in single quotes, each single quote of it written as '\''.
std::string shellWord(std::string_view text);

}  // namespace vorerudiv
