#pragma once

#include "core/calculations/manhole_params.h"

namespace dovrin {

// The concrete one joint adds or removes; at most one of the two is non-zero.
struct JointRingVolume {
  double addition_cf = 0;
  double deduction_cf = 0;
};

struct JointRingWall {
  double wall_thickness_in = 0;
  double inside_diameter_in = 0;
  bool inside_height_basis = false;
};

// A joint of a round wall is a ring around the circumference at a radius inside the wall.
// `top_piece` is set for a joint on the top, whose shape is taken as drawn.
JointRingVolume joint_ring_volume(const ManholeJointInput& joint, double piece_count, bool top_piece,
                                  const JointRingWall& wall);

}  // namespace dovrin
