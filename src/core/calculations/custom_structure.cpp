/*
 * Computes every volume of a custom structure in cubic feet from a request that has passed
 * validation. `compute_custom_structure` takes the wall plan area once and hands it to the wall
 * helpers. It then fills the slab, top, opening and joint volumes and sums them into a top total
 * and a base-and-risers total. The overall total adds joint additions and subtracts joint
 * deductions. In weir mode the base wall becomes one solid wall, and the base slab and joints are
 * zero. Warnings flag deductions that exceed what they cut from, and capacity is the only value
 * rounded, to whole gallons.
 */
#include "core/calculations/custom_structure.h"

#include <algorithm>

#include "core/calculations/custom_geometry.h"
#include "core/calculations/engine_warnings.h"
#include "core/calculations/joints.h"
#include "core/calculations/opening_shape.h"
#include "core/calculations/rounding.h"
#include "core/calculations/units.h"

namespace dovrin {

namespace {

using units::cubic_feet_from_cubic_inches;

// Outside weir mode, the volume is the wall plan area × base height per piece, times the base
// quantity: 1000 sq in × 48 in ≈ 27.78 cf, so two bases give ≈ 55.56 cf.
double base_wall_cf(const CustomStructureParams& p, double wall_area_sq_in) {
  if (is_weir_mode(p)) {
    // A weir wall is one solid wall: L long, W high, t thick, Qb times.
    const double solid_cubic_in = std::max(p.l_in, 0.0) * std::max(p.w_in, 0.0) * std::max(p.wall_thickness_in, 0.0) *
                                  std::max(p.base_quantity, 0.0);
    return cubic_feet_from_cubic_inches(solid_cubic_in);
  }
  return cubic_feet_from_cubic_inches(wall_area_sq_in * p.base_height_in) * p.base_quantity;
}

// Each riser row adds its height × the wall area × its quantity; a zero-quantity row adds nothing.
double riser_wall_cf(const CustomStructureParams& p, double wall_area_sq_in) {
  double sum_cf = 0;
  for (const RiserInput& riser : p.risers) {
    sum_cf += cubic_feet_from_cubic_inches(riser.height_in * wall_area_sq_in) * riser.quantity;
  }
  return sum_cf;
}

// The slab covers the outside plan area, including the base extension, through the bottom
// thickness on every base piece.
double base_slab_cf(const CustomStructureParams& p) {
  if (is_weir_mode(p)) return 0;
  const double slab_area_sq_in =
      slab_outside_width_in(p, p.base_extension_in) * slab_outside_length_in(p, p.base_extension_in);
  return cubic_feet_from_cubic_inches(slab_area_sq_in * p.bottom_thickness_in) * p.base_quantity;
}

// A round top passes the outside length to `circle_area_sq_in`; a rectangular one multiplies the
// outside width by the outside length.
double top_slab_gross_cf(const CustomStructureParams& p) {
  const double outside_length_in = slab_outside_length_in(p, p.top_extension_in);
  const double outside_width_in = slab_outside_width_in(p, p.top_extension_in);
  const double slab_area_sq_in =
      has_round_top(p) ? circle_area_sq_in(outside_length_in) : outside_width_in * outside_length_in;
  return cubic_feet_from_cubic_inches(slab_area_sq_in * p.top_thickness_in) * p.top_quantity;
}

// A round mono top's wall is the ring between radii L/2 and (L+2t)/2. L = 48 and t = 6 give π(900
// − 576) ≈ 1017.9 sq in. A mono top height of 0 gives 0.
double mono_top_wall_cf(const CustomStructureParams& p, double wall_area_sq_in) {
  double ring_area_sq_in = wall_area_sq_in;
  if (has_round_top(p)) {
    const double outer_radius_in = (p.l_in + 2 * p.wall_thickness_in) / 2;
    const double inner_radius_in = p.l_in / 2;
    ring_area_sq_in = units::kPi * (outer_radius_in * outer_radius_in - inner_radius_in * inner_radius_in);
  }
  return cubic_feet_from_cubic_inches(ring_area_sq_in * p.mono_top_height_in) * p.top_quantity;
}

// Top openings go through the slab thickness only, on every top piece.
template <typename Hole>
double top_openings_cf(const std::vector<Hole>& holes, const CustomStructureParams& p) {
  // The sum of each hole's plan area × slab thickness × its quantity is multiplied by the top
  // quantity, since every top piece carries the holes.
  double sum_cubic_in = 0;
  for (const Hole& hole : holes) sum_cubic_in += plan_area_sq_in(hole) * p.top_thickness_in * hole.quantity;
  return cubic_feet_from_cubic_inches(sum_cubic_in) * p.top_quantity;
}

struct WallOpeningTotals {
  double base_cf = 0;
  double riser_cf = 0;
  double top_cf = 0;
};

// A row's quantity counts the holes over all pieces of its part, so no piece count here.
void add_wall_openings(WallOpeningTotals& totals, const std::vector<WallOpeningInput>& rows, OpeningShape shape,
                       double wall_thickness_in) {
  // Rows with a width, height or quantity that is not positive are skipped.
  for (const WallOpeningInput& row : rows) {
    if (!(row.width_in > 0 && row.height_in > 0 && row.quantity > 0)) continue;
    // The allocation percent becomes a share clamped to 0..1: 50 gives 0.5, 150 counts as 1 and a
    // negative value as 0.
    const double share = std::clamp(row.allocation_percent / 100, 0.0, 1.0);
    const double face_area_sq_in = flat_wall_opening_area_sq_in(shape, row.width_in, row.height_in);
    const double deduction_cf =
        cubic_feet_from_cubic_inches(share * (face_area_sq_in * wall_thickness_in * row.quantity));
    // Any piece other than top or riser counts toward the base.
    if (row.part.piece == Piece::top) {
      totals.top_cf += deduction_cf;
    } else if (row.part.piece == Piece::riser) {
      totals.riser_cf += deduction_cf;
    } else {
      totals.base_cf += deduction_cf;
    }
  }
}

// With no joint gaps, the legacy totals are used and `rows` is left as it came in. Otherwise the
// gap rows are written into `rows` and their rounded amounts are summed.
JointTotals joint_totals(const CustomStructureParams& p, std::vector<JointAdjustmentRow>& rows) {
  if (is_weir_mode(p)) return {};
  if (p.joint_gaps.empty()) return legacy_joint_totals(p);
  rows = custom_joint_gap_rows(p);
  return sum_rounded_joint_rows(rows);
}

// Gallons to a given inside height over the inside plan area.
double capacity_gal(double height_in, const CustomStructureParams& p) {
  // A 48 × 48 in inside is 16 sq ft; at 60 in high that is 80 cf, which is then multiplied by
  // `kGallonsPerCubicFoot` and rounded to whole gallons.
  const double inside_area_sq_ft = (p.w_in / units::kInchesPerFoot) * (p.l_in / units::kInchesPerFoot);
  return rounding::to_whole(height_in / units::kInchesPerFoot * inside_area_sq_ft * units::kGallonsPerCubicFoot);
}

}  // namespace

CustomStructureVolumes compute_custom_structure(const CustomStructureParams& p) {
  const double wall_area_sq_in = wall_plan_area_sq_in(p);
  CustomStructureVolumes v;
  v.base_wall_cf = base_wall_cf(p, wall_area_sq_in);
  v.riser_wall_cf = riser_wall_cf(p, wall_area_sq_in);
  v.base_slab_cf = base_slab_cf(p);
  v.top_slab_gross_cf = top_slab_gross_cf(p);
  v.mono_top_wall_cf = mono_top_wall_cf(p, wall_area_sq_in);
  v.round_top_openings_cf = top_openings_cf(p.round_top_openings, p);
  v.rectangular_top_openings_cf = top_openings_cf(p.rect_top_openings, p);

  WallOpeningTotals openings;
  add_wall_openings(openings, p.round_wall_openings, OpeningShape::round, p.wall_thickness_in);
  add_wall_openings(openings, p.rect_wall_openings, OpeningShape::rectangular, p.wall_thickness_in);
  v.base_wall_openings_cf = openings.base_cf;
  v.riser_wall_openings_cf = openings.riser_cf;
  v.top_wall_openings_cf = openings.top_cf;

  // `joint_totals` writes the joint adjustment rows straight into the result.
  const JointTotals joints = joint_totals(p, v.joint_adjustments);
  v.joint_additions_cf = joints.additions_cf;
  v.joint_deductions_cf = joints.deductions_cf;

  // Openings are subtracted with no floor, so either total can go negative; the checks below
  // report that instead of clamping.
  v.top_total_cf = v.top_slab_gross_cf + v.mono_top_wall_cf - v.round_top_openings_cf - v.rectangular_top_openings_cf -
                   v.top_wall_openings_cf;
  v.base_and_risers_total_cf =
      v.base_wall_cf + v.riser_wall_cf + v.base_slab_cf - v.base_wall_openings_cf - v.riser_wall_openings_cf;
  v.total_cf = v.base_and_risers_total_cf + v.top_total_cf + v.joint_additions_cf - v.joint_deductions_cf;

  if (v.top_total_cf < 0) v.warnings.emplace_back(warning::kTopOpeningsExceedTopSlab);
  if (v.base_wall_openings_cf > v.base_wall_cf) v.warnings.emplace_back(warning::kBaseWallOpeningsExceedBaseWalls);
  if (v.riser_wall_openings_cf > v.riser_wall_cf) v.warnings.emplace_back(warning::kRiserWallOpeningsExceedRiserWalls);

  // The mono top's wall is not part of the inside height.
  double risers_height_in = 0;
  // Each riser row counts its height times its quantity: two 12 in risers and one 24 in riser give
  // 48 in.
  for (const RiserInput& riser : p.risers) risers_height_in += riser.height_in * riser.quantity;
  const double inside_height_in = p.base_height_in + risers_height_in;
  // The reduced height is floored at zero. A 60 in inside height less the default 12 in deduction
  // gives 48 in, and a 10 in height gives 0 gallons.
  v.reduced_capacity_gal = capacity_gal(std::max(inside_height_in - p.capacity_deduction_in, 0.0), p);
  v.full_capacity_gal = capacity_gal(inside_height_in, p);
  return v;
}

}  // namespace dovrin
