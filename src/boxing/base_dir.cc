#include "boxing/base_dir.h"

#include "commands/session.h"

namespace vorerudiv {

std::string baseDirOf(std::string_view ldrawDirectoryText) {
  if (ldrawDirectoryText.empty()) return ".\\";
  std::string_view root = ldrawDirectoryText;
  while (!root.empty() && (root.back() == ' ' || root.back() == '\\')) root.remove_suffix(1);
  // A text of spaces and backslashes alone leaves the root of the file system.
  return std::string(root) + "\\";
}

void GetBaseDir(Session& session) { session.BaseDir = baseDirOf(session.txtBaseDir); }

}  // namespace vorerudiv
