/*
 * Computes the concrete a joint adds to or removes from the custom structure. custom_joint_volume
 * is the one volume formula. The gap path turns each joint gap into up to two rounded
 * JointAdjustmentRows, which sum_rounded_joint_rows totals. The legacy path applies the top and
 * bottom joints over the pieces their apply flags select and sums the unrounded volumes.
 */
#include "core/calculations/joints.h"

#include <algorithm>
#include <string>

#include "core/calculations/custom_geometry.h"
#include "core/calculations/joint_shape.h"
#include "core/calculations/units.h"

namespace dovrin {

namespace {

constexpr std::string_view kTopSide = "top";
constexpr std::string_view kBottomSide = "bottom";
constexpr std::string_view kTopJointLabel = "Top Joint";
constexpr std::string_view kBottomJointLabel = "Bottom Joint";

// Quantities are summed as given, without rounding.
double riser_quantity_sum(const CustomStructureParams& params) {
  double sum = 0;
  for (const RiserInput& riser : params.risers) sum += riser.quantity;
  return sum;
}

void add_to_totals(JointTotals& totals, const std::optional<JointVolume>& joint) {
  if (!joint) return;
  // Any kind other than add counts as a deduction.
  if (joint->kind == JointMode::add) {
    totals.additions_cf += joint->volume_cf;
  } else {
    totals.deductions_cf += joint->volume_cf;
  }
}

void append_gap_row(std::vector<JointAdjustmentRow>& rows, const PartName& part, std::string_view side,
                    std::string_view label, const JointInput& joint, const CustomStructureParams& params) {
  const std::optional<JointVolume> joint_volume =
      custom_joint_volume(joint, gap_joint_piece_count(part, params), part.piece == Piece::top, params);
  // The negated test also drops NaN volumes.
  if (!joint_volume || !(joint_volume->volume_cf > 0)) return;
  rows.push_back({part.text, std::string(side), std::string(label), joint_volume->kind,
                  make_volume_component(joint_volume->volume_cf, params.unit_weight)});
}

}  // namespace

std::optional<JointVolume> custom_joint_volume(const JointInput& joint, double piece_count, bool on_top_part,
                                               const CustomStructureParams& params) {
  const double n = piece_count;
  const double d = joint.height_in;
  if (joint.mode == JointMode::none || n <= 0 || d == 0) return std::nullopt;

  const double l = params.l_in;
  const double w = params.w_in;
  const double t = params.wall_thickness_in;
  const bool round_top_circle = on_top_part && has_round_top(params);

  // A full inner slab fills the whole inside plan, either a circle of diameter l on a round top or
  // l × w, so width and position play no part.
  if (is_full_inner_slab_profile(joint.profile)) {
    const double inside_area_sq_in = round_top_circle ? circle_area_sq_in(l) : l * w;
    return JointVolume{joint.mode, units::cubic_feet_from_cubic_inches(n * d * inside_area_sq_in)};
  }

  // A width of zero or less means half the wall, e.g. t = 6 gives g = 3.
  double g = joint.width_in > 0 ? joint.width_in : t / 2;
  JointMode kind = joint.mode;
  JointPosition position = read_joint_position(joint.circumference_position);
  // Seen from the wall's other face: the share of the wall the shape leaves, mirrored.
  const auto take_other_face = [&] {
    // Clamped to [0, t]: a joint wider than the wall leaves nothing and ends at the zero-width
    // return below.
    g = std::min(t, std::max(t - g, 0.0));
    position = mirrored(position);
  };
  // Below the top, a bell adds on the inside basis but subtracts the mirrored remainder of the
  // wall on the outside basis; tongue and full-notch shapes swap mode and face only on the inside
  // basis.
  if (!on_top_part && t > 0) {
    const bool inside_basis = params.joint_height_basis == JointHeightBasis::inside;
    if (is_bell_profile(joint.profile)) {
      kind = inside_basis ? JointMode::add : JointMode::subtract;
      if (!inside_basis) take_other_face();
    } else if (inside_basis && is_reversible_profile(joint.profile)) {
      kind = swapped(kind);
      take_other_face();
    }
  }
  if (g == 0) return std::nullopt;

  // With no wall thickness, the joint width itself is the reference.
  const double reference_thickness_in = t > 0 ? t : g;
  const double b = std::clamp(centre_line_offset_in(position, g, reference_thickness_in), 0.0, reference_thickness_in);
  // This is the centre line at offset b from the inside face: a circle of diameter l + 2b, or a
  // rectangle whose four sides each grow by 2b. Example for a non-bell profile: l = w = 48, t = 6,
  // mid and g = 3 give b = 3 and a 216 in line; with d = 2 and n = 1 that is 1296 in³, halved for
  // a V-notch.
  const double centre_line_in = round_top_circle ? units::kPi * (l + 2 * b) : 2 * l + 2 * w + 8 * b;
  const double volume_cf =
      units::cubic_feet_from_cubic_inches(n * d * g * centre_line_in) * joint_shape_factor(joint.profile);
  return JointVolume{kind, volume_cf};
}

double gap_joint_piece_count(const PartName& part, const CustomStructureParams& params) {
  if (part.piece == Piece::base) return params.base_quantity;
  if (part.piece == Piece::top) return params.top_quantity;
  return 1;
}

std::vector<JointAdjustmentRow> custom_joint_gap_rows(const CustomStructureParams& params) {
  std::vector<JointAdjustmentRow> rows;
  for (const JointGapInput& gap : params.joint_gaps) {
    append_gap_row(rows, gap.upper_part, kBottomSide, kBottomJointLabel, gap.upper_joint, params);
    append_gap_row(rows, gap.lower_part, kTopSide, kTopJointLabel, gap.lower_joint, params);
  }
  return rows;
}

JointTotals sum_rounded_joint_rows(const std::vector<JointAdjustmentRow>& rows) {
  JointTotals totals;
  for (const JointAdjustmentRow& row : rows) {
    if (row.kind == JointMode::add) {
      totals.additions_cf += row.component.cf;
    } else {
      totals.deductions_cf += row.component.cf;
    }
  }
  return totals;
}

JointTotals legacy_joint_totals(const CustomStructureParams& params) {
  const double risers_pieces = riser_quantity_sum(params);
  const auto legacy_piece_count = [&](const JointInput& joint) {
    return (joint.apply_to_base ? params.base_quantity : 0) + (joint.apply_to_risers ? risers_pieces : 0) +
           (joint.apply_to_top ? params.top_quantity : 0);
  };
  JointTotals totals;
  // Both legacy joints are measured as if not on the top part, so bell and reversible shapes turn
  // with the height basis.
  for (const JointInput* joint : {&params.joints.top, &params.joints.bottom}) {
    add_to_totals(totals, custom_joint_volume(*joint, legacy_piece_count(*joint), false, params));
  }
  return totals;
}

}  // namespace dovrin
