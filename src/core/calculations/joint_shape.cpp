/*
 * Turns joint profile and position texts into what custom_joint_volume works with: a position
 * enum, its mirror, its centre-line offset, and tests on the profile. Every test goes through
 * normalized_is_one_of, so case and surrounding white space don't matter, but each accepted
 * spelling must be listed.
 */
#include "core/calculations/joint_shape.h"

#include "core/calculations/engine_text.h"

namespace dovrin {

JointPosition read_joint_position(std::string_view text) {
  // The tests run in order; empty or unlisted text, including "mid", falls through to mid.
  if (normalized_is_one_of(text, {"inner"})) return JointPosition::inner;
  if (normalized_is_one_of(text, {"outer"})) return JointPosition::outer;
  if (normalized_is_one_of(text, {"inner-quarter", "inner_1_4", "inner 1/4"})) return JointPosition::inner_quarter;
  if (normalized_is_one_of(text, {"outer-quarter", "outer_1_4", "outer 1/4"})) return JointPosition::outer_quarter;
  return JointPosition::mid;
}

JointPosition mirrored(JointPosition position) {
  switch (position) {
    case JointPosition::inner: return JointPosition::outer;
    case JointPosition::outer: return JointPosition::inner;
    case JointPosition::inner_quarter: return JointPosition::outer_quarter;
    case JointPosition::outer_quarter: return JointPosition::inner_quarter;
    case JointPosition::mid: break;
  }
  return JointPosition::mid;
}

// Example: T = 6 and g = 2 give 1 for inner, 5 for outer, 1.5 and 4.5 for the quarters and 3 for
// mid; inner and outer keep the whole joint width inside the wall.
double centre_line_offset_in(JointPosition position, double width_in, double reference_thickness_in) {
  switch (position) {
    case JointPosition::inner: return width_in / 2;
    case JointPosition::outer: return reference_thickness_in - width_in / 2;
    case JointPosition::inner_quarter: return 0.25 * reference_thickness_in;
    case JointPosition::outer_quarter: return 0.75 * reference_thickness_in;
    case JointPosition::mid: break;
  }
  return 0.5 * reference_thickness_in;
}

bool is_bell_profile(std::string_view profile) { return normalized_is_one_of(profile, {"bell"}); }

bool is_reversible_profile(std::string_view profile) {
  return normalized_is_one_of(profile, {"tongue", "full-notch", "full_joint", "full-joint"});
}

bool is_full_inner_slab_profile(std::string_view profile) {
  return normalized_is_one_of(profile, {"full-inner-slab", "full_inner_slab", "full inner slab"});
}

double joint_shape_factor(std::string_view profile) {
  const bool triangular = normalized_is_one_of(
      profile, {"v-notch-male", "v_notch_male", "v notch male", "v-notch-female", "v_notch_female", "v notch female"});
  return triangular ? 0.5 : 1.0;
}

}  // namespace dovrin
