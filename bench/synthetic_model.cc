/*
 * Builds a box library of identical bricks under different names, then a model that stacks them in
 * columns on a roughly square grid. The library goes to disk first and the model last, so a
 * model.ldr on disk means the library was written before it.
 */
#include "synthetic_model.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vorerudiv::bench {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeSyntheticModel(const std::string& directory, int parts, int placements) {
  const std::filesystem::path box = std::filesystem::path(directory) / "ldraw" / "parts" / "b";
  std::string fitting;
  for (const char* kind : {"Stud", "Bottom"}) {
    for (const char* xz : {"-10 %s -10", "10 %s -10", "-10 %s 10", "10 %s 10"}) {
      char line[64];
      // Stud points lie at y 0 and Bottom points at 24, the step between stacked bricks: the brick
      // at y -24 has its underside at y 0, on the studs of the brick below.
      std::snprintf(line, sizeof line, xz, kind[0] == 'S' ? "0" : "24");
      fitting += std::string(kind) + " " + line + "\r\n";
    }
  }
  for (int k = 0; k < parts; ++k) {
    const std::string stem = "brick" + std::to_string(k);
    writeFile(box / (stem + ".nfo"), fitting);
    for (const char* prefix : {"", "T", "B"}) writeFile(box / (prefix + stem + ".dat"), "0 box\r\n");
  }

  constexpr int kStackHeight = 10;
  // Rounded up so that a part-filled column counts: 25 placements give 3 columns, and the loop
  // below then settles on 2 columns per row.
  const int columns = (placements + kStackHeight - 1) / kStackHeight;
  int columnsPerRow = 1;
  while (columnsPerRow * columnsPerRow < columns) ++columnsPerRow;
  std::string model = "0 synthetic model\r\n0 Name: model.ldr\r\n";
  for (int p = 0; p < placements; ++p) {
    const int column = p / kStackHeight;
    const int x = 40 * (column % columnsPerRow);
    const int z = 40 * (column / columnsPerRow);
    const int y = -24 * (p % kStackHeight);
    model += "1 " + std::to_string(p % 16) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
             std::to_string(z) + " 1 0 0 0 1 0 0 0 1 brick" + std::to_string(p % parts) + ".dat\r\n";
  }
  writeFile(std::filesystem::path(directory) / "model.ldr", model);
}

}  // namespace vorerudiv::bench
