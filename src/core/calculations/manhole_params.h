#pragma once

// The request of the manhole engine: every length in inches, unit weight in pounds per
// cubic yard, price per cubic yard.

#include <optional>
#include <string>
#include <vector>

#include "core/calculations/joint_height_basis.h"
#include "core/calculations/joint_mode.h"
#include "core/calculations/request_rows.h"
#include "core/json.h"

namespace dovrin {

struct ManholeJointInput {
  std::string design_id;
  std::string design_name;
  std::string profile;
  // "mid" stands for a record that was not sent at all; a sent record defaults to empty.
  std::string circumference_position = "mid";
  double height_in = 0;
  double width_in = 0;
  JointMode mode = JointMode::none;
};

using ManholeJointGapInput = JointGapRow<ManholeJointInput>;

struct ManholeParams {
  double inside_diameter_in = 0;
  double wall_thickness_in = 0;
  double base_wall_height_in = 0;
  double base_slab_thickness_in = 0;
  double base_extension_in = 0;
  std::vector<RiserInput> risers;
  double top_slab_thickness_in = 0;
  double top_extension_in = 0;
  double mono_top_height_in = 0;
  double capacity_deduction_in = 0;
  std::vector<RoundOpeningInput> top_openings;
  std::vector<RectOpeningInput> top_rect_openings;
  std::vector<WallOpeningInput> wall_round_openings;
  std::vector<WallOpeningInput> wall_rect_openings;
  ManholeJointInput stack_joint;  // used when joint_gaps is empty
  ManholeJointInput top_joint;    // used when joint_gaps is empty
  std::vector<ManholeJointGapInput> joint_gaps;
  JointHeightBasis joint_height_basis = JointHeightBasis::outside;
  double price_per_cy = 0;
  double unit_weight = 0;
};

// Reads a Json or JsonNode request; throws ReadError for a missing required key, a wrong
// JSON type or an unknown `mode`.
template <typename Record>
ManholeParams read_manhole_params(const Record& params);

// The first failing check's message, or nothing when the request may be computed.
std::optional<std::string> validate_manhole_params(const ManholeParams& params);

}  // namespace dovrin
