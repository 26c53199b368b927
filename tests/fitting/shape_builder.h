#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorerudiv::testing {

/// A point of the x-z plane.
using Corner = std::pair<double, double>;

/// Builds the text of a small part from simple bodies, line by line, in colour 16 unless a
/// colour is given. Bodies are drawn without BFC, as many library parts still are.
class ShapeBuilder {
 public:
  /// A hollow body as bricks and plates are: outer walls over the convex `outline` (corners
  /// counter-clockwise seen from above), a flat top at y = 0, a floor-less hollow whose walls
  /// are 4 thick within `inner` and whose ceiling lies 4 below the top, open at y = height.
  ShapeBuilder& hollow(const std::vector<Corner>& outline, const std::vector<Corner>& inner, double height);
  /// A closed body: the convex polygon `section` of the y-z plane carried from x0 to x1.
  ShapeBuilder& solidAlongX(const std::vector<std::pair<double, double>>& section, double x0, double x1);
  /// A closed box between two corners.
  ShapeBuilder& box(double x0, double y0, double z0, double x1, double y1, double z1, const std::string& colour = "16");
  /// A stud primitive standing at (x, y, z).
  ShapeBuilder& stud(double x, double y, double z, const std::string& name = "stud.dat");
  /// Any line, as written.
  ShapeBuilder& line(const std::string& text);

  /// The part's file: a title, then the lines, CR LF.
  std::string part(const std::string& title) const;

 private:
  void polygon(const std::vector<std::vector<double>>& points, const std::string& colour = "16");

  std::string lines_;
};

/// A regular polygon round (x, z): `count` corners at `radius`, counter-clockwise from above.
std::vector<Corner> roundOutline(double x, double z, double radius, int count);
/// The rectangle from (x0, z0) to (x1, z1), counter-clockwise from above.
std::vector<Corner> rectOutline(double x0, double z0, double x1, double z1);

}  // namespace vorerudiv::testing
