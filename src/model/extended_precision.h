#pragma once

#include <limits>

// The number code forms values in the x87 80-bit extended format and rounds them to doubles at
// fixed points: a long double of another width (64 bits elsewhere, 128 on some targets) would
// round elsewhere and give other coordinate text for some inputs.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be the IEEE 754 binary64 format");
