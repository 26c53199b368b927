// Writes a synthetic library and model for timing whole runs:
//   make_synthetic_model DIR PLACEMENTS [PARTS]
#include <cstdlib>
#include <iostream>

#include "synthetic_model.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_synthetic_model DIR PLACEMENTS [PARTS]\n";
    return 2;
  }
  const int placements = std::atoi(argv[2]);
  const int parts = argc > 3 ? std::atoi(argv[3]) : 300;
  vorerudiv::bench::writeSyntheticModel(argv[1], parts, placements);
  return 0;
}
