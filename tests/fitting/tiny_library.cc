/*
 * Writes small LDraw files for the tests: whole brick parts and the primitives they refer to. Both
 * are gathered as LF text, mainly from quad, which prints its numbers through n, and pass through
 * crlf once when complete. brickPart only returns its text, and its lines name box5.dat and, with
 * studs, stud.dat, so a library holding such a part also needs the files that writePrimitives puts
 * under p.
 */
#include "tiny_library.h"

#include <cmath>

namespace vorerudiv::testing {
namespace {

// Keeps up to six decimals, so 6 * cos(45 degrees) is written 4.242641. Rounding noise such as
// -1.5e-15 prints as "-0.000000" and is brought back to "0".
std::string n(double v) {
  std::string text = std::to_string(v);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// The corner order is kept as given: under BFC CERTIFY CCW it decides which side is the front.
std::string quad(double ax, double ay, double az, double bx, double by, double bz, double cx, double cy, double cz,
                 double dx, double dy, double dz) {
  return "4 16 " + n(ax) + " " + n(ay) + " " + n(az) + " " + n(bx) + " " + n(by) + " " + n(bz) + " " + n(cx) + " " +
         n(cy) + " " + n(cz) + " " + n(dx) + " " + n(dy) + " " + n(dz) + "\n";
}

}  // namespace

std::string crlf(const std::string& lines) {
  std::string out;
  for (const char c : lines) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string brickPart(const std::string& title, const BodyShape& shape) {
  // Half the extents, as a cell is 20 wide: 1 column and 2 rows give x = 10 and z = 20.
  const double x = 10.0 * shape.columns, z = 10.0 * shape.rows, h = shape.height;
  std::string text = "0 " + title +
                     "\n0 Name: test.dat\n0 Author: vorerudiv tests\n"
                     "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n\n0 BFC CERTIFY CCW\n\n";
  // Outer walls and top, counter-clockwise seen from outside.
  text += quad(-x, 0, -z, -x, 0, z, -x, h, z, -x, h, -z);
  text += quad(x, 0, -z, x, h, -z, x, h, z, x, 0, z);
  text += quad(-x, 0, -z, -x, h, -z, x, h, -z, x, 0, -z);
  text += quad(-x, 0, z, x, 0, z, x, h, z, -x, h, z);
  text += quad(-x, 0, -z, x, 0, -z, x, 0, z, -x, 0, z);
  // The hollow underside: walls 4 thick, ceiling 4 below the top.
  const double ix = x - 4, iz = z - 4;
  // box5.dat is open at y = 0 and closed at y = 1, and this matrix maps its y to h + y * (4 - h):
  // for h = 24 the opening lands at 24 and the ceiling at 4. INVERTNEXT acts on the very next line
  // only and turns the outward faces towards the hollow.
  text += "0 BFC INVERTNEXT\n1 16 0 " + n(h) + " 0 " + n(ix) + " 0 0 0 " + n(4 - h) + " 0 0 0 " + n(iz) + " box5.dat\n";
  text += quad(-x, h, -z, -ix, h, -iz, ix, h, -iz, x, h, -z);
  text += quad(x, h, -z, ix, h, -iz, ix, h, iz, x, h, z);
  text += quad(x, h, z, ix, h, iz, -ix, h, iz, -x, h, z);
  text += quad(-x, h, z, -ix, h, iz, -ix, h, -iz, -x, h, -z);
  // The twelve outer edges.
  auto edge = [&](double ax, double ay, double az, double bx, double by, double bz) {
    text += "2 24 " + n(ax) + " " + n(ay) + " " + n(az) + " " + n(bx) + " " + n(by) + " " + n(bz) + "\n";
  };
  for (const double y : {0.0, h}) {
    edge(-x, y, -z, x, y, -z);
    edge(-x, y, z, x, y, z);
    edge(-x, y, -z, -x, y, z);
    edge(x, y, -z, x, y, z);
  }
  for (const double ex : {-x, x}) {
    for (const double ez : {-z, z}) edge(ex, 0, ez, ex, h, ez);
  }
  if (shape.studs) {
    for (int c = 0; c < shape.columns; ++c) {
      for (int r = 0; r < shape.rows; ++r) {
        // Cell centres: two rows have z = 20, so the studs stand at z = -10 and 10.
        text += "1 16 " + n(-x + 10 + 20 * c) + " 0 " + n(-z + 10 + 20 * r) + " 1 0 0 0 1 0 0 0 1 stud.dat\n";
      }
    }
  }
  return crlf(text);
}

void writePrimitives(const TempDir& dir, const std::string& root) {
  std::string stud = "0 Stud\n0 Name: stud.dat\n0 Author: vorerudiv tests\n\n0 BFC CERTIFY CCW\n\n";
  const double pi = std::acos(-1.0);
  for (int k = 0; k < 8; ++k) {
    const double a0 = 2 * pi * k / 8, a1 = 2 * pi * (k + 1) / 8;
    const double x0 = 6 * std::cos(a0), z0 = 6 * std::sin(a0), x1 = 6 * std::cos(a1), z1 = 6 * std::sin(a1);
    stud += quad(x0, 0, z0, x1, 0, z1, x1, -4, z1, x0, -4, z0);
    // The top is a fan of triangles about the axis; y points down, so -4 is above the foot.
    stud += "3 16 0 -4 0 " + n(x0) + " -4 " + n(z0) + " " + n(x1) + " -4 " + n(z1) + "\n";
  }
  dir.write(root + "/p/stud.dat", crlf(stud));
  std::string open = "0 Stud Open\n0 Name: stud2.dat\n0 Author: vorerudiv tests\n\n0 BFC CERTIFY CCW\n\n";
  for (int k = 0; k < 8; ++k) {
    const double a0 = 2 * pi * k / 8, a1 = 2 * pi * (k + 1) / 8;
    const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    open += quad(6 * c0, 0, 6 * s0, 6 * c1, 0, 6 * s1, 6 * c1, -4, 6 * s1, 6 * c0, -4, 6 * s0);
    // The corner order is opposite to the outer wall's, so this wall faces the axis.
    open += quad(4 * c0, 0, 4 * s0, 4 * c0, -4, 4 * s0, 4 * c1, -4, 4 * s1, 4 * c1, 0, 4 * s1);
    open += quad(4 * c0, -4, 4 * s0, 6 * c0, -4, 6 * s0, 6 * c1, -4, 6 * s1, 4 * c1, -4, 4 * s1);
  }
  dir.write(root + "/p/stud2.dat", crlf(open));
  std::string box = "0 Box Open at y 0\n0 Name: box5.dat\n0 Author: vorerudiv tests\n\n0 BFC CERTIFY CCW\n\n";
  box += quad(-1, 0, -1, -1, 0, 1, -1, 1, 1, -1, 1, -1);
  box += quad(1, 0, -1, 1, 1, -1, 1, 1, 1, 1, 0, 1);
  box += quad(-1, 0, -1, -1, 1, -1, 1, 1, -1, 1, 0, -1);
  box += quad(-1, 0, 1, 1, 0, 1, 1, 1, 1, -1, 1, 1);
  box += quad(-1, 1, -1, -1, 1, 1, 1, 1, 1, 1, 1, -1);
  dir.write(root + "/p/box5.dat", crlf(box));
}

}  // namespace vorerudiv::testing
