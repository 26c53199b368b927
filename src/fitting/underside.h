#pragma once

#include <unordered_set>
#include <vector>

#include "fitting/body_profile.h"
#include "fitting/placed_part.h"
#include "fitting/shell.h"
#include "fitting/voxel_space.h"

namespace vorerudiv {

/// The part's underside where studs of parts beneath are hidden in it.
struct Underside {
  double restingPlane = 0;  ///< the part's lowest height, where a part beneath meets it
  std::vector<Vec3> cells;  ///< the centres of the 20 x 20 cells in that plane, row by row
  VoxelSpace space;         ///< the part's surroundings with those cells sealed
  /// Polygons narrower than this stay though hidden: too small to be worth leaving out, they
  /// would only make a variant finer to tell from its part.
  double narrowestLeftOut = 0;

  /// True when no viewer reaches the shape while the cells are sealed.
  bool hides(const PlacedShape& shape) const;
  /// The polygons of the tree that go, decided face by face as a renderer's eye would see them:
  /// polygons of one colour lying in one plane (facing either way) and meeting at corners go
  /// together when the underside hides all of them and the face is not too narrow.
  std::unordered_set<const PlacedShape*> hiddenPolygons(const PlacedNode& root) const;
  /// Faces in the resting plane, facing down, that close the underside over the cells the part
  /// shuts off whole, a face for each run of them along x.
  std::vector<Quad> closingFaces() const;
};

/// The space round the part in which its underside is tested: `polygons` are all the part draws,
/// studs included, `low` and `high` their bounds; the cubes are as fine as the part's size allows.
VoxelSpace undersideSpace(const std::vector<BodyPolygon>& polygons, Vec3 low, Vec3 high, double restingPlane);

/// The cells among `candidates` (centres in the resting plane) beneath which a stud would be
/// enclosed by the part: with the cells sealed below the plane, the stud's room is reached by
/// no open path from outside, is free of the part and is one room. Cells that fail are dropped
/// until the rest pass sealed together; `space` is left sealed under them. Empty when none passes.
std::vector<Vec3> enclosedCells(double restingPlane, const std::vector<Vec3>& candidates, VoxelSpace& space);

}  // namespace vorerudiv
