/*
 * Turns simple bodies into the text lines of an LDraw part. Each body method breaks its body into
 * flat faces and hands them to polygon, which appends triangle and quad lines to lines_, while
 * stud and line append theirs directly. Lines come out in the order of the calls, and part puts
 * the title before them without changing the buffer.
 */
#include "shape_builder.h"

#include <cmath>

#include "tiny_library.h"

namespace vorerudiv::testing {
namespace {

// Rounds to four decimals and strips what to_string pads: 2.50004 becomes 2.5, then "2.500000",
// then "2.5".
std::string number(double v) {
  // Without this, -0.00004 would round to negative zero and come out as "-0".
  if (std::fabs(v) < 5e-5) return "0";
  std::string text = std::to_string(std::round(v * 10000) / 10000);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// The whole fan starts at points[0], so the corners must go round a convex outline. Five corners
// give the quad 0 1 2 3 and the triangle 0 3 4; fewer than three give nothing.
void ShapeBuilder::polygon(const std::vector<std::vector<double>>& points, const std::string& colour) {
  // Fans of at most four corners, as LDraw draws triangles and quads only.
  for (size_t first = 1; first + 1 < points.size(); first += 2) {
    const size_t count = first + 2 < points.size() ? 4 : 3;
    std::string text = std::to_string(count) + " " + colour;
    for (const size_t k : {size_t{0}, first, first + 1, first + 2}) {
      // For a closing triangle first + 2 is one past the last corner and must not be read.
      if (k == first + 2 && count == 3) break;
      for (const double v : points[k]) text += " " + number(v);
    }
    lines_ += text + "\n";
  }
}

ShapeBuilder& ShapeBuilder::hollow(const std::vector<Corner>& outline, const std::vector<Corner>& inner,
                                   double height) {
  const size_t n = outline.size();
  std::vector<std::vector<double>> top, ceiling;
  for (const auto& [x, z] : outline) top.push_back({x, 0, z});
  for (const auto& [x, z] : inner) ceiling.push_back({x, 4, z});
  polygon(top);
  polygon(ceiling);
  for (size_t k = 0; k < n; ++k) {
    const auto [ax, az] = outline[k];
    const auto [bx, bz] = outline[(k + 1) % n];
    polygon({{ax, 0, az}, {bx, 0, bz}, {bx, height, bz}, {ax, height, az}});
  }
  for (size_t k = 0; k < inner.size(); ++k) {
    const auto [ax, az] = inner[k];
    const auto [bx, bz] = inner[(k + 1) % inner.size()];
    polygon({{ax, 4, az}, {bx, 4, bz}, {bx, height, bz}, {ax, height, az}});
  }
  // The rim between the two outlines at the foot, outline and inner paired by their order.
  for (size_t k = 0; k < n; ++k) {
    // Scales outline positions to inner ones, so inner must not be empty. With 8 outer and 4 inner
    // corners, k = 0 gives j = 0 and next = 0, a quad shrunk to a triangle, and k = 1 gives j = 0
    // and next = 1.
    const size_t j = k * inner.size() / n, next = (k + 1) * inner.size() / n % inner.size();
    const auto [ax, az] = outline[k];
    const auto [bx, bz] = outline[(k + 1) % n];
    const auto [cx, cz] = inner[next];
    const auto [dx, dz] = inner[j];
    polygon({{ax, height, az}, {bx, height, bz}, {cx, height, cz}, {dx, height, dz}});
  }
  return *this;
}

ShapeBuilder& ShapeBuilder::solidAlongX(const std::vector<std::pair<double, double>>& section, double x0, double x1) {
  std::vector<std::vector<double>> near, far;
  for (const auto& [y, z] : section) {
    near.push_back({x0, y, z});
    far.push_back({x1, y, z});
  }
  polygon(near);
  polygon(far);
  for (size_t k = 0; k < section.size(); ++k) {
    const auto [ay, az] = section[k];
    const auto [by, bz] = section[(k + 1) % section.size()];
    polygon({{x0, ay, az}, {x0, by, bz}, {x1, by, bz}, {x1, ay, az}});
  }
  return *this;
}

ShapeBuilder& ShapeBuilder::box(double x0, double y0, double z0, double x1, double y1, double z1,
                                const std::string& colour) {
  polygon({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, colour);
  polygon({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, colour);
  polygon({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}, colour);
  polygon({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, colour);
  polygon({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, colour);
  polygon({{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}}, colour);
  return *this;
}

ShapeBuilder& ShapeBuilder::stud(double x, double y, double z, const std::string& name) {
  lines_ += "1 16 " + number(x) + " " + number(y) + " " + number(z) + " 1 0 0 0 1 0 0 0 1 " + name + "\n";
  return *this;
}

ShapeBuilder& ShapeBuilder::line(const std::string& text) {
  lines_ += text + "\n";
  return *this;
}

// Line ends gain their CR only here, so text handed to line must use bare LF.
std::string ShapeBuilder::part(const std::string& title) const { return crlf("0 " + title + "\n" + lines_); }

std::vector<Corner> roundOutline(double x, double z, double radius, int count) {
  const double pi = std::acos(-1.0);
  std::vector<Corner> corners;
  for (int k = 0; k < count; ++k) {
    // The negative angle runs the corners the same way round as rectOutline with rising bounds:
    // four of them lie at +x, -z, -x, +z.
    const double a = -2 * pi * k / count;
    corners.emplace_back(x + radius * std::cos(a), z + radius * std::sin(a));
  }
  return corners;
}

std::vector<Corner> rectOutline(double x0, double z0, double x1, double z1) {
  return {{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}};
}

}  // namespace vorerudiv::testing
