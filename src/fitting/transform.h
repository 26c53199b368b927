#pragma once

#include <array>
#include <cmath>

namespace vorerudiv {

/// A point or direction in LDraw units; -y is up.
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

/// Distances below this are one position: library coordinates carry four decimals at most, and
/// composed placements add rounding far below that.
inline constexpr double kTolerance = 0.005;

inline bool near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

/// The placement of a type-1 line: position x y z and matrix a..i in the line's own order, so
/// that a point p goes to (a·px + b·py + c·pz + x, d·px + e·py + f·pz + y, g·px + h·py + i·pz + z).
struct Transform {
  std::array<double, 12> v{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

  Vec3 apply(Vec3 p) const {
    return {v[3] * p.x + v[4] * p.y + v[5] * p.z + v[0], v[6] * p.x + v[7] * p.y + v[8] * p.z + v[1],
            v[9] * p.x + v[10] * p.y + v[11] * p.z + v[2]};
  }
  Vec3 origin() const { return {v[0], v[1], v[2]}; }
  double determinant() const {
    return v[3] * (v[7] * v[11] - v[8] * v[10]) - v[4] * (v[6] * v[11] - v[8] * v[9]) +
           v[5] * (v[6] * v[10] - v[7] * v[9]);
  }
  /// This placement followed by `inner`, the placement of a line inside the placed file.
  Transform then(const Transform& inner) const {
    Transform out;
    const Vec3 o = apply(inner.origin());
    out.v[0] = o.x;
    out.v[1] = o.y;
    out.v[2] = o.z;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        double sum = 0;
        for (int k = 0; k < 3; ++k) sum += v[3 + row * 3 + k] * inner.v[3 + k * 3 + col];
        out.v[3 + row * 3 + col] = sum;
      }
    }
    return out;
  }
};

}  // namespace vorerudiv
