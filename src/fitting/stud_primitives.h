#pragma once

#include <optional>
#include <string_view>

namespace vorerudiv {

/// A stud primitive that stands on a top surface: radius 6, height 4, origin at the centre of
/// its foot, growing towards -y.
struct TopStud {
  /// Radius of the hole an open stud leaves down to the surface it stands on; 0 for a closed
  /// stud. What lies under the hole shows through it.
  double openingRadius = 0;
};

/// The top stud that `name` draws (stud.dat, stud2.dat, the logo studs, the truncated studs of
/// round parts and their variants without base edges), also when named through the p/8/ or
/// p/48/ folders; nothing for every other file. Underside tubes and bars (stud3.dat,
/// stud4.dat, ...) are not top studs: they are part of the body.
std::optional<TopStud> topStudPrimitive(std::string_view name);

}  // namespace vorerudiv
