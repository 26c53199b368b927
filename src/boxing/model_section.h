#pragma once

#include "model/line_fields.h"

namespace vorerudiv {

/// True for a line that starts a new coordinate space of a multi-part document: "0 FILE name"
/// begins an embedded file, "0 NOFILE" ends one. The parts of different files sit in different
/// frames, so their positions say nothing about each other.
bool beginsModelSection(const LineFields& fields);

}  // namespace vorerudiv
