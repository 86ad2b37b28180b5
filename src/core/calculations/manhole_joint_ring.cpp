/*
 * Finds how much concrete one joint ring adds to or removes from a round manhole wall. The ring is
 * the joint's height by its width, swept around the circumference at a radius inside the wall and
 * scaled by the profile's shape factor. The caller passes the joint, how many pieces carry it,
 * whether it sits on the top, and the wall's size and height basis. The result holds the volume in
 * either the addition or the deduction field, chosen by the final mode.
 */
#include "core/calculations/manhole_joint_ring.h"

#include <cmath>

#include "core/calculations/joint_shape.h"
#include "core/calculations/units.h"

namespace dovrin {

JointRingVolume joint_ring_volume(const ManholeJointInput& joint, double piece_count, bool top_piece,
                                  const JointRingWall& wall) {
  const double t = wall.wall_thickness_in;
  const double depth_in = joint.height_in;
  if (joint.mode == JointMode::none || piece_count <= 0 || depth_in <= 0) return {};

  // A width that is not positive falls back to half the wall, and the result is clamped to [0, t].
  // With t = 6, a width of 0 gives 3 and a width of 8 gives 6.
  const double drawn_width_in = std::fmin(std::fmax(joint.width_in > 0 ? joint.width_in : t / 2, 0.0), t);
  JointMode mode = joint.mode;
  double width_in = drawn_width_in;
  JointPosition position = read_joint_position(joint.circumference_position);

  // Heights measured on the other face of the wall turn a bell, and on the inside basis a
  // tongue or notch, into the complementary shape on the opposite side.
  const auto take_complement = [&] {
    width_in = std::fmin(t, std::fmax(0.0, t - drawn_width_in));
    position = mirrored(position);
  };
  // Only pieces below the top, with a real wall, are reinterpreted. A bell always ends up as an
  // addition on the inside basis, or as the subtracted complement otherwise. With t = 6 and a
  // drawn width of 2, the complement is 4 wide.
  if (!top_piece && t > 0) {
    if (is_bell_profile(joint.profile)) {
      if (wall.inside_height_basis) {
        mode = JointMode::add;
      } else {
        mode = JointMode::subtract;
        take_complement();
      }
    } else if (is_reversible_profile(joint.profile) && wall.inside_height_basis) {
      mode = swapped(mode);
      take_complement();
    }
  }
  // The complement is zero when the drawn width fills the whole wall, and then the joint
  // contributes nothing.
  if (width_in <= 0) return {};

  const double reference_in = std::fmax(t, 0.0);
  // The offset is clamped to [0, t] before being added to the inside radius, so the ring always
  // lies within the wall's thickness.
  const double offset_in =
      std::fmin(reference_in, std::fmax(centre_line_offset_in(position, width_in, reference_in), 0.0));
  const double ring_radius_in = offset_in + wall.inside_diameter_in / 2;
  const double volume_cf = piece_count * depth_in * width_in * (2 * units::kPi) * ring_radius_in *
                           joint_shape_factor(joint.profile) / units::kCubicInchesPerCubicFoot;
  if (mode == JointMode::subtract) return {0, volume_cf};
  return {volume_cf, 0};
}

}  // namespace dovrin
