#pragma once

// Joint concrete of the custom engine: the volume of one joint, the rows of the joint
// gaps, and the legacy top/bottom pair used when no gaps are sent.

#include <optional>
#include <vector>

#include "core/calculations/custom_params.h"
#include "core/calculations/joint_adjustment.h"
#include "core/calculations/joint_mode.h"

namespace dovrin {

struct JointVolume {
  JointMode kind = JointMode::add;  // add or subtract
  double volume_cf = 0;
};

// The concrete of `joint` on `piece_count` pieces of the structure in `params`; nothing
// when the joint adds or removes nothing. `on_top_part` marks a gap joint on the top.
std::optional<JointVolume> custom_joint_volume(const JointInput& joint, double piece_count, bool on_top_part,
                                               const CustomStructureParams& params);

// Pieces a gap joint on `part` stands for: the base and top quantities, else one.
double gap_joint_piece_count(const PartName& part, const CustomStructureParams& params);

// Two rows at most per gap, in gap order: the upper piece's bottom joint, then the lower
// piece's top joint; joints without concrete give no row.
std::vector<JointAdjustmentRow> custom_joint_gap_rows(const CustomStructureParams& params);

struct JointTotals {
  double additions_cf = 0;
  double deductions_cf = 0;
};

// Sums of the rows' already rounded cubic feet: additions add, every other row deducts.
JointTotals sum_rounded_joint_rows(const std::vector<JointAdjustmentRow>& rows);

// The `top` and `bottom` joints of `joints`, each over the pieces its apply flags name.
JointTotals legacy_joint_totals(const CustomStructureParams& params);

}  // namespace dovrin
