#pragma once

namespace vorerudiv {

struct Session;

/// AutoCheck done the plain way, as a yardstick for the real command: the collected keys are one
/// list of texts searched from its start for every sought key, and every pass reads the fitting
/// files and asks the file system again. Same results, log lines and errors as cmdFittingsClick.
void literalAutoCheck(Session& session);

}  // namespace vorerudiv
