// A fuzzed fitting file: its lines read as points by the fitting-file rules, each point placed as
// the engine places it, and a whole AutoCheck of a fixed model of that part (see checkAutoCheck).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "boxing/fitting_library.h"
#include "boxing/point_key.h"
#include "document/text_file.h"
#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "model/number_text.h"
#include "platform/error.h"
#include "support/auto_check_run.h"
#include "support/memory_file_system.h"
#include "support/require.h"

namespace {

using vorerudiv::fuzzing::require;

constexpr const char* kFittingPath = "lib\\Parts\\B\\3001.nfo";

// A stack of bricks, one turned half round, one a quarter, one mirrored, one off the grid.
constexpr const char* kModel =
    "0 FILE stack.ldr\r\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 1 0 -24 0 -1 0 0 0 1 0 0 0 -1 3001.dat\r\n"
    "1 2 0 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat\r\n"
    "1 14 0 -72 0 -1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 15 10 24 -30 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "0 NOFILE\r\n";

// Placements of the eligible form: position, then a, c, g, i.
constexpr vorerudiv::PlacementParameters kPlacements[] = {
    {0, 0, 0, 1, 0, 0, 1}, {10, -24, 30, -1, 0, 0, -1}, {0, -48, 0, 0, 1, -1, 0}, {0.5, 1e15, -7.25, 3, 0, 0, 3}};

/// What the fitting-file rules make of a line: fields 2, 3, 4 read in that order.
void checkPoint(std::string_view line, const vorerudiv::FittingPoint* point, const std::string& message) {
  const vorerudiv::LineFields fields = vorerudiv::splitFields(line);
  double numbers[3];
  try {
    for (int i = 0; i < 3; ++i) numbers[i] = vorerudiv::readNumber(fields[1 + i]);
  } catch (const vorerudiv::Error& error) {
    require(point == nullptr && message == error.what(), "a point line raised another error than its numbers", line);
    return;
  }
  require(point != nullptr, "a point line whose numbers read raised", message);
  require(point->lx == numbers[0] && point->ly == numbers[1] && point->lz == numbers[2],
          "a point's position is not its numbers", line);
  require(point->kindText == fields[0], "a point's kind text is not field 1", line);
  const vorerudiv::FittingKind kind = fields[0] == "Top"      ? vorerudiv::FittingKind::Top
                                      : fields[0] == "Stud"   ? vorerudiv::FittingKind::Stud
                                      : fields[0] == "Bottom" ? vorerudiv::FittingKind::Bottom
                                                              : vorerudiv::FittingKind::Other;
  require(point->kind == kind, "a point's kind is not the exact kind text", line);
}

/// A point's key in model space: each coordinate formed in extended precision, then a double.
void checkKey(const vorerudiv::FittingPoint& point, const vorerudiv::PlacementParameters& p) {
  const auto x =
      static_cast<double>((static_cast<long double>(point.lx) * p.a + p.x) + static_cast<long double>(point.lz) * p.c);
  const auto y = static_cast<double>(static_cast<long double>(p.y) + point.ly);
  const auto z =
      static_cast<double>((static_cast<long double>(point.lx) * p.g + p.z) + static_cast<long double>(point.lz) * p.i);
  try {
    const vorerudiv::PointKey key = vorerudiv::pointKey("T ", p, point);
    require(std::isfinite(x) && std::isfinite(y) && std::isfinite(z), "an infinite position got a key");
    require(key.x == vorerudiv::toCoordinate(x) && key.y == vorerudiv::toCoordinate(y) &&
                key.z == vorerudiv::toCoordinate(z),
            "a key is not the coordinates of the placed point");
    const std::string text = vorerudiv::pointKeyText(key);
    require(text.starts_with("T ") && text.find_first_of("eE+,", 2) == std::string::npos,
            "a key text is not of coordinate texts", text);
  } catch (const vorerudiv::Error& error) {
    const std::string_view message = error.what();
    require(message == "Floating point overflow" || message == "Invalid floating point operation",
            "placing a point raised another error", message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vorerudiv::fuzzing::MemoryFileSystem files;
  files.add(kFittingPath, bytes);
  for (const char* variant : {"lib/parts/b/3001.dat", "lib/parts/b/T3001.dat", "lib/parts/b/B3001.dat"}) {
    files.add(variant, "0 box\r\n");
  }

  vorerudiv::FittingLibrary library(files);
  require(library.fileExists("3001.dat", kFittingPath), "the fitting file is not found");
  vorerudiv::FittingLibrary::FittingFile& fitting = library.fittingFile(kFittingPath);
  const std::vector<std::string_view> lines = vorerudiv::splitTextLines(bytes);
  require(fitting.count() == lines.size(), "the fitting file holds another number of lines", bytes);
  for (size_t k = 0; k < fitting.count(); ++k) {
    // Asked twice: a kept point and a raised error must both come back the same.
    for (int round = 0; round < 2; ++round) {
      try {
        const vorerudiv::FittingPoint& point = fitting.point(k);
        checkPoint(lines[k], &point, {});
        for (const vorerudiv::PlacementParameters& placement : kPlacements) checkKey(point, placement);
      } catch (const vorerudiv::Error& error) {
        checkPoint(lines[k], nullptr, error.what());
      }
    }
  }

  vorerudiv::fuzzing::checkAutoCheck(files, "lib", kModel);
  return 0;
}
