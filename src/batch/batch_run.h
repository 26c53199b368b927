#pragma once

#include <string_view>

namespace vorerudiv {

struct Session;

/// Do It: the batch run over "*.mpd" and then "*.ldr" of the batch directory, Save enabled
/// cleared after each mask. Raises the first load, AutoCheck or write error; the run ends there.
void btnBathClick(Session& session);

/// Loads, auto-checks and writes every model of the batch directory matching `mask`.
void BatchProcess(Session& session, std::string_view mask);

}  // namespace vorerudiv
