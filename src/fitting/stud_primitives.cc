#include "fitting/stud_primitives.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/path_text.h"

namespace vorerudiv {
namespace {

// Each of these is a 12-unit wide, 4-unit high stud on its base point. Duplo, Scala and Quatro
// studs are left out on purpose: they do not stand on the 20-unit grid.
constexpr std::array<std::string_view, 25> kTopStuds{
    "stud.dat",        "studa.dat",       "stud2.dat",       "stud2a.dat",      "stud6.dat",
    "stud6a.dat",      "stud9.dat",       "stud10.dat",      "stud13.dat",      "stud15.dat",
    "stud17.dat",      "stud17a.dat",     "stud26.dat",      "studel.dat",      "studp01.dat",
    "stud-logo.dat",   "stud-logo2.dat",  "stud-logo3.dat",  "stud-logo4.dat",  "stud-logo5.dat",
    "stud2-logo.dat",  "stud2-logo2.dat", "stud2-logo3.dat", "stud2-logo4.dat", "stud2-logo5.dat"};

}  // namespace

bool isTopStudPrimitive(std::string_view name) {
  for (const std::string_view folder : {"8\\", "48\\", "8/", "48/"}) {
    if (name.size() > folder.size() && name.substr(0, folder.size()) == folder) {
      name.remove_prefix(folder.size());
      break;
    }
  }
  return std::any_of(kTopStuds.begin(), kTopStuds.end(),
                     [&](std::string_view stud) { return equalsIgnoringCase(stud, name); });
}

}  // namespace vorerudiv
