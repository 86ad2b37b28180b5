#pragma once

// Readings of a joint's profile and position texts, shared by the engines' joint
// volumes. Texts are normalised (trimmed, lower-case) before they are compared.

#include <string_view>

namespace dovrin {

// Where across the wall a joint's centre line sits; unknown texts read as mid.
enum class JointPosition { mid, inner, outer, inner_quarter, outer_quarter };

JointPosition read_joint_position(std::string_view text);
// The same place seen from the other face of the wall.
JointPosition mirrored(JointPosition position);
// Distance of the centre line from the inside face of a wall of reference thickness T
// for a joint of width g (not clamped).
double centre_line_offset_in(JointPosition position, double width_in, double reference_thickness_in);

bool is_bell_profile(std::string_view profile);
// Tongue and full-notch shapes, which swap add and subtract on the inside height basis.
bool is_reversible_profile(std::string_view profile);
bool is_full_inner_slab_profile(std::string_view profile);
// 0.5 for the triangular V-notch profiles, else 1.
double joint_shape_factor(std::string_view profile);

}  // namespace dovrin
