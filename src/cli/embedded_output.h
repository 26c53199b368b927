#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

struct Session;

/// What the self-contained document's name adds to its model's: car.ldr gets car.ldr.boxed.mpd.
inline constexpr std::string_view kEmbeddedSuffix = ".boxed.mpd";

/// Writes the self-contained multi-part document of the output at `outputPath` (a model's path
/// followed by ".modified.ldr") beside its model, its box variants taken from the session's
/// library, and logs "Wrote PATH". Raises the open, create or write error.
void writeEmbeddedDocument(Session& session, const std::string& outputPath);

}  // namespace vorerudiv
