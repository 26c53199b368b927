#include "town_layout.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorerudiv::bench {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A small linear congruential generator: the layout must not depend on the standard library's.
class Dice {
 public:
  /// A number from 0 to `sides` - 1.
  int roll(int sides) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(sides));
  }

 private:
  std::uint64_t state_ = 20260101;
};

std::string number(int value) { return std::to_string(value); }

void addPoint(std::string& fitting, const char* kind, int x, int y, int z) {
  fitting += std::string(kind) + " " + number(x) + " " + number(y) + " " + number(z) + "\r\n";
}

// Studs on top at y 0 and an underside at `height`, over a grid of `length` x `width` studs
// centred on the origin.
std::string gridFitting(const char* topKind, int length, int width, int height) {
  std::string fitting;
  for (const char* kind : {topKind, "Bottom"}) {
    for (int w = 0; w < width; ++w) {
      for (int l = 0; l < length; ++l) {
        addPoint(fitting, kind, 20 * l - 10 * (length - 1), kind[0] == 'B' ? height : 0, 20 * w - 10 * (width - 1));
      }
    }
  }
  return fitting;
}

struct LibraryPart {
  const char* stem;
  std::string fitting;
  const char* variants;  // which of "", "T", "B" exist: "FTB" for all three
};

void writeLibrary(const fs::path& directory) {
  const fs::path box = directory / "ldraw" / "parts" / "b";
  std::string longBrick = gridFitting("Stud", 8, 1, 24);
  addPoint(longBrick, "Groove", 0, 12, 0);  // a kind of its own, matched as text
  const std::vector<LibraryPart> parts = {
      {"3004", gridFitting("Stud", 2, 1, 24), "FTB"},
      {"3622", gridFitting("Stud", 3, 1, 24), "FB"},
      {"3010", gridFitting("Stud", 4, 1, 24), "FTB"},
      {"3009", gridFitting("Stud", 6, 1, 24), "FTB"},
      {"3008", longBrick, "FTB"},
      {"3020", gridFitting("Stud", 4, 2, 8), "FTB"},
      {"3068b", gridFitting("Top", 2, 2, 8), "FTB"},
      {"3069b", gridFitting("Top", 2, 1, 8), "FTB"},
      {"3065", gridFitting("Stud", 2, 1, 24), "FTB"},
      {"3957a", gridFitting("Stud", 1, 1, 8), "FTB"},
      {"3040b", gridFitting("Stud", 1, 2, 24), ""},
  };
  for (const LibraryPart& part : parts) {
    writeFile(box / (std::string(part.stem) + ".nfo"), part.fitting);
    const std::string variants = part.variants;
    if (variants.find('F') != std::string::npos) writeFile(box / (std::string(part.stem) + ".dat"), "0 box\r\n");
    if (variants.find('T') != std::string::npos) writeFile(box / ("t" + std::string(part.stem) + ".dat"), "0 box\r\n");
    if (variants.find('B') != std::string::npos) writeFile(box / ("b" + std::string(part.stem) + ".dat"), "0 box\r\n");
  }
}

constexpr int kColumns = 16;  // of a house, along x
constexpr int kRows = 12;     // of a house, along z
const char* const kUpright = "1 0 0 0 1 0 0 0 1";
const char* const kQuarterTurn = "0 0 1 0 1 0 -1 0 0";
const char* const kTilted = "1 0 0 0 0.9659 -0.2588 0 0.2588 0.9659";

class Town {
 public:
  Town(long placements, int sections) : target_(placements), sectionSize_((placements + sections - 1) / sections) {
    model_ = "0 Town of " + std::to_string(placements) + " placements\r\n0 Name: town.ldr\r\n0 Author: bench\r\n";
    if (sections > 1) nextSection();
  }

  std::string build() {
    for (int house = 0; placed_ < target_; ++house) buildHouse(house);
    return std::move(model_);
  }

 private:
  void line(const std::string& text) { model_ += text + "\r\n"; }

  void nextSection() {
    ++section_;
    line("0 FILE district" + number(section_) + ".ldr");
  }

  void place(const std::string& colour, int x, int y, int z, const char* matrix, const char* part) {
    if (placed_ == target_) return;
    ++placed_;
    // Now and then a position in the long form some editors write.
    const std::string yText = placed_ % 97 == 0 ? number(y) + ".000" : number(y);
    line("1 " + colour + " " + number(x) + " " + yText + " " + number(z) + " " + matrix + " " + part + ".dat");
  }

  std::string brickColour() {
    static const char* const kColours[] = {"4", "14", "1", "15", "71", "72", "0x2FF0000"};
    return kColours[dice_.roll(7)];
  }

  /// The lengths of one course of a wall `length` studs long; odd courses start short, so that
  /// the joints of two courses never line up at the start.
  std::vector<int> course(int length, int height) {
    static const int kLengths[] = {2, 3, 4, 6, 8};
    std::vector<int> lengths;
    int left = length;
    if (height % 2 == 1) {
      lengths.push_back(2);
      left -= 2;
    }
    while (left > 0) {
      int brick = kLengths[dice_.roll(5)];
      if (brick > left || left - brick == 1) brick = left == 3 ? 3 : 2;
      lengths.push_back(brick);
      left -= brick;
    }
    return lengths;
  }

  static const char* brickOf(int length) {
    switch (length) {
      case 2:
        return "3004";
      case 3:
        return "3622";
      case 4:
        return "3010";
      case 6:
        return "3009";
      default:
        return "3008";
    }
  }

  /// One course of a wall along x at stud row `row`, or along z (a quarter turn) at stud column
  /// `column`, from stud `first` on. Windows replace a short brick in the middle courses.
  void wallCourse(int x0, int z0, int y, bool alongZ, int fixed, int first, int length, int height, bool window) {
    int at = first;
    bool windowPlaced = !window;
    for (const int brick : course(length, height)) {
      const int centre = 20 * at + 10 * brick;
      const int x = alongZ ? x0 + 20 * fixed + 10 : x0 + centre;
      const int z = alongZ ? z0 + centre : z0 + 20 * fixed + 10;
      if (!windowPlaced && brick == 2 && at - first >= 2) {
        place("47", x, y, z, alongZ ? kQuarterTurn : kUpright, "3065");
        windowPlaced = true;
      } else {
        place(brickColour(), x, y, z, alongZ ? kQuarterTurn : kUpright, brickOf(brick));
      }
      at += brick;
    }
  }

  void buildHouse(int house) {
    if (section_ > 0 && placed_ >= static_cast<long>(section_) * sectionSize_) nextSection();
    const int x0 = 440 * (house % 64);
    const int z0 = 360 * (house / 64);
    line("0 // house " + number(house));
    for (int r = 0; r < kRows / 2; ++r) {
      for (int c = 0; c < kColumns / 4; ++c) place("2", x0 + 80 * c + 40, 0, z0 + 40 * r + 20, kUpright, "3020");
    }
    line("0 STEP");
    const int courses = 5 + dice_.roll(3);
    const bool windows = dice_.roll(3) != 0;
    for (int k = 0; k < courses; ++k) {
      const int y = -24 * (k + 1);
      const bool window = windows && (k == 2 || k == 3);
      wallCourse(x0, z0, y, false, 0, 0, kColumns, k, window);
      wallCourse(x0, z0, y, false, kRows - 1, 0, kColumns, k + 1, false);
      wallCourse(x0, z0, y, true, 0, 1, kRows - 2, k, false);
      wallCourse(x0, z0, y, true, kColumns - 1, 1, kRows - 2, k + 1, window);
      if (k == 1) line("2 24 " + number(x0) + " -24 " + number(z0) + " " + number(x0) + " -48 " + number(z0));
    }
    line("0 STEP");
    line("");
    // Tiles on most of the floor inside the walls.
    for (int r = 0; r < (kRows - 2) / 2; ++r) {
      for (int c = 0; c < (kColumns - 2) / 2; ++c) {
        if (dice_.roll(5) < 3) place("71", x0 + 40 * c + 40, -8, z0 + 40 * r + 40, kUpright, "3068b");
      }
    }
    // The top course: capped with tiles, with slopes, or left with its studs showing.
    const int top = -24 * courses;
    const int cap = dice_.roll(3);
    for (int c = 0; c < kColumns / 2 && cap != 2; ++c) {
      place("15", x0 + 40 * c + 20, top - (cap == 0 ? 8 : 24), z0 + 10, kUpright, cap == 0 ? "3069b" : "3040b");
    }
    place("14", x0 + 100, -8, z0 + 100, kUpright, "3626bp01");
    place("4", x0 + 10, top - 8, z0 + 230, kUpright, "4073");
    place("0", x0 + 310, top - 8, z0 + 230, kTilted, "3957a");
    line("3 16 " + number(x0) + " 0 " + number(z0) + " " + number(x0 + 20) + " 0 " + number(z0) + " " + number(x0) +
         " 0 " + number(z0 + 20));
    line("4 16 0 0 0 1 0 0 1 0 1 0 0 1");
  }

  long target_;
  long sectionSize_;
  long placed_ = 0;
  int section_ = 0;
  Dice dice_;
  std::string model_;
};

}  // namespace

void writeTownLayout(const std::string& directory, long placements, int sections) {
  writeLibrary(directory);
  writeFile(fs::path(directory) / "town.ldr", Town(placements, sections).build());
}

}  // namespace vorerudiv::bench
