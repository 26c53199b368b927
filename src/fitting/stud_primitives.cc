#include "fitting/stud_primitives.h"

#include <array>

#include "platform/path_text.h"

namespace vorerudiv {
namespace {

struct Entry {
  std::string_view name;
  double openingRadius;
};

// Each of these is a 12-unit wide, 4-unit high stud on its foot; the open ones have a hole of
// radius 4. Duplo, Scala and Quatro studs are left out on purpose: they do not stand on the
// 20-unit grid; so is the open stud with small holes, whose holes are not one round opening.
constexpr std::array<Entry, 24> kTopStuds{{
    {"stud.dat", 0},        {"studa.dat", 0},       {"stud10.dat", 0},      {"stud13.dat", 0},
    {"stud15.dat", 0},      {"stud26.dat", 0},      {"studel.dat", 0},      {"studp01.dat", 0},
    {"stud-logo.dat", 0},   {"stud-logo2.dat", 0},  {"stud-logo3.dat", 0},  {"stud-logo4.dat", 0},
    {"stud-logo5.dat", 0},  {"stud2.dat", 4},       {"stud2a.dat", 4},      {"stud6.dat", 4},
    {"stud6a.dat", 4},      {"stud17.dat", 4},      {"stud17a.dat", 4},     {"stud2-logo.dat", 4},
    {"stud2-logo2.dat", 4}, {"stud2-logo3.dat", 4}, {"stud2-logo4.dat", 4}, {"stud2-logo5.dat", 4},
}};

}  // namespace

std::optional<TopStud> topStudPrimitive(std::string_view name) {
  for (const std::string_view folder : {"8\\", "48\\", "8/", "48/"}) {
    if (name.size() > folder.size() && name.substr(0, folder.size()) == folder) {
      name.remove_prefix(folder.size());
      break;
    }
  }
  for (const Entry& entry : kTopStuds) {
    if (equalsIgnoringCase(entry.name, name)) return TopStud{entry.openingRadius};
  }
  return std::nullopt;
}

}  // namespace vorerudiv
