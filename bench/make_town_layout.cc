// Writes a town layout and its box library for timing whole runs:
//   make_town_layout DIR PLACEMENTS [SECTIONS]
#include <cstdlib>
#include <iostream>

#include "town_layout.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_town_layout DIR PLACEMENTS [SECTIONS]\n";
    return 2;
  }
  const long placements = std::atol(argv[2]);
  const int sections = argc > 3 ? std::atoi(argv[3]) : 1;
  vorerudiv::bench::writeTownLayout(argv[1], placements, sections);
  return 0;
}
