#pragma once

namespace vorerudiv {

struct Session;

/// AutoCheck: decides from the fitting files which placements have their studs, their underside
/// or both covered, and has Replace box them with "B\", "B\T" and "B\B". Does nothing unless the
/// LDraw directory text names an existing directory. Raises conversion and file errors after its
/// end step (cursor set back, "Finished task." logged).
void cmdFittingsClick(Session& session);

}  // namespace vorerudiv
