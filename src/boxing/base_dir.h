#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

struct Session;

/// The library root of an LDraw directory text followed by one backslash: trailing spaces and
/// backslashes dropped, "." for the empty text («C:\LDraw\ \» gives «C:\LDraw\»).
std::string baseDirOf(std::string_view ldrawDirectoryText);

/// `GetBaseDir`: sets `BaseDir` from the LDraw directory text.
void GetBaseDir(Session& session);

}  // namespace vorerudiv
