#pragma once

namespace vorerudiv {

struct Session;

/// Replace: gives every checked type-1 line whose box variant (`BoxPrefix`) exists in the library
/// the variant's name, logging "Found " or "Missing!! " for each and appending one comment line
/// when it rewrote anything. Raises what rewriting a line raises; later lines are then not visited.
void cmdReplaceClick(Session& session);

class FittingLibrary;

/// Replace as AutoCheck runs it: the file-exists answers come from `library`, which keeps them
/// for the whole command.
void replaceMarked(Session& session, FittingLibrary& library);

}  // namespace vorerudiv
