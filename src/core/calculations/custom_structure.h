#pragma once

// Volumes of a validated custom structure request, in cubic feet and unrounded: walls,
// slabs, openings, joints, totals, and the inside capacity in whole gallons.

#include <string>
#include <vector>

#include "core/calculations/custom_params.h"
#include "core/calculations/joint_adjustment.h"

namespace dovrin {

struct CustomStructureVolumes {
  double base_wall_cf = 0;
  double riser_wall_cf = 0;
  double base_slab_cf = 0;
  double top_slab_gross_cf = 0;
  double mono_top_wall_cf = 0;
  double round_top_openings_cf = 0;
  double rectangular_top_openings_cf = 0;
  double base_wall_openings_cf = 0;
  double riser_wall_openings_cf = 0;
  double top_wall_openings_cf = 0;
  double joint_additions_cf = 0;
  double joint_deductions_cf = 0;
  double top_total_cf = 0;
  double base_and_risers_total_cf = 0;
  double total_cf = 0;
  // Capacity to the inside height less the capacity deduction, and to the full height.
  double reduced_capacity_gal = 0;
  double full_capacity_gal = 0;
  std::vector<JointAdjustmentRow> joint_adjustments;
  std::vector<std::string> warnings;
};

CustomStructureVolumes compute_custom_structure(const CustomStructureParams& params);

}  // namespace dovrin
