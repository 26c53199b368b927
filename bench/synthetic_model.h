#pragma once

#include <string>

namespace vorerudiv::bench {

/// Writes into `directory` a box library "ldraw" of `parts` 2x2 bricks (fitting files and all
/// three variants under a lower-case parts/b/) and a model "model.ldr" of `placements` such
/// bricks stacked in columns of ten, so that every pass of AutoCheck has work to do.
void writeSyntheticModel(const std::string& directory, int parts, int placements);

}  // namespace vorerudiv::bench
