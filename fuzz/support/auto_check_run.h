#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {
class FileSystem;
}

namespace vorerudiv::fuzzing {

/// Runs AutoCheck on `model` over the library directory `library` of `fileSystem` and holds it to
/// its promises: it writes nothing and looks nowhere outside the library, it raises only the
/// errors of malformed numbers, each line it changes becomes the line's box variant and the
/// summary lines follow, and a second run over its own result boxes nothing more.
void checkAutoCheck(FileSystem& fileSystem, const std::string& library, std::string_view model);

}  // namespace vorerudiv::fuzzing
