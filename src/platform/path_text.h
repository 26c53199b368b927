#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// The path text as the operating system wants it: every "\" becomes "/".
std::string accessPath(std::string_view pathText);

/// The text after the last "\" or "/" of a path; the whole path when it holds neither. A ":" is
/// part of a name, as a Linux file name may hold one.
std::string_view fileNamePart(std::string_view pathText);

/// The path text up to and including its last "\" or "/"; empty when it holds neither.
std::string_view directoryPart(std::string_view pathText);

/// ASCII-only lower case of one byte; bytes outside A-Z are kept.
inline char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

/// The text with A-Z turned into a-z.
std::string foldedCase(std::string_view text);

/// Equality ignoring ASCII letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Three-way comparison ignoring ASCII letter case (negative, zero, positive).
int compareIgnoringCase(std::string_view a, std::string_view b);

/// Wildcard match of a file name against a mask: "*" any run, "?" one byte, ASCII case ignored.
bool matchesMask(std::string_view name, std::string_view mask);

}  // namespace vorerudiv
