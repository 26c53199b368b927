#pragma once

#include <string_view>

namespace vorerudiv {

/// True for the primitives that draw one stud standing on a top surface: radius 6, height 4,
/// origin at the centre of its base, growing towards -y (stud.dat, stud2.dat, the logo studs,
/// the truncated studs of round parts and their variants without base edges), also when named
/// through the p/8/ or p/48/ folders. Underside tubes and bars (stud3.dat, stud4.dat, ...) are
/// not studs in this sense: they are part of the body.
bool isTopStudPrimitive(std::string_view name);

}  // namespace vorerudiv
