#pragma once

#include <cstdint>
#include <string>

namespace vorerudiv {

/// The decimal number a coordinate text stands for, as exact integers: the magnitude in units of
/// 0.0001, already cut to at most 15 significant digits. Two doubles get the same coordinate
/// text exactly when their Coordinates are equal. Zero is never negative.
struct Coordinate {
  bool negative = false;
  std::uint64_t tenThousandths = 0;

  friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

/// The coordinate of a double: the zero band, the extended-precision scaling with ties to even,
/// and the rounding to 15 significant digits. Raises "Invalid floating point operation" when the
/// scaled value does not fit a signed 64-bit integer.
Coordinate toCoordinate(double x);

/// Appends the text of a coordinate: no exponent, no trailing zeros, never "-0".
void appendCoordinateText(std::string& out, const Coordinate& coordinate);

/// `FloatToLDraw`: the coordinate text of a double. Raises as toCoordinate.
std::string FloatToLDraw(double x);

}  // namespace vorerudiv
