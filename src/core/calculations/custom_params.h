#pragma once

// The request of `calculate_custom`: a rectangular structure (base, risers, top), a top
// alone or a weir wall. Lengths in inches, unit weight in lb/cy, price per cy.

#include <optional>
#include <string>
#include <vector>

#include "core/calculations/joint_height_basis.h"
#include "core/calculations/joint_mode.h"
#include "core/calculations/request_rows.h"
#include "core/json.h"

namespace dovrin {

struct JointInput {
  std::string design_id;
  std::string design_name;
  std::string use_for;
  std::string profile;
  std::string lower_profile;
  std::string upper_profile;
  JointMode mode = JointMode::none;
  std::string operation;
  std::string circumference_position;
  double height_in = 0;
  double width_in = 0;
  double lower_height_in = 0;
  double lower_width_in = 0;
  std::string lower_operation;
  std::string lower_circumference_position;
  double upper_height_in = 0;
  double upper_width_in = 0;
  std::string upper_operation;
  std::string upper_circumference_position;
  double thickness_in = 0;
  bool apply_to_base = true;
  bool apply_to_risers = true;
  bool apply_to_top = false;
};

using JointGapInput = JointGapRow<JointInput>;

// The single top and bottom joint used when no joint gaps are sent.
struct JointSettings {
  JointInput top;
  JointInput bottom;
};

// Texts are compared normalized; unknown ones read as the default.
enum class CalculatorMode { custom_structure, weir_walls };
enum class TopShape { rectangular, round };

struct CustomStructureParams {
  CalculatorMode calculator_mode = CalculatorMode::custom_structure;
  double l_in = 0;
  double w_in = 0;
  double base_height_in = 0;
  double base_quantity = 1;
  std::vector<RiserInput> risers;
  double wall_thickness_in = 0;
  double top_thickness_in = 0;
  double mono_top_height_in = 0;
  double bottom_thickness_in = 0;
  double base_extension_in = 0;
  double top_extension_in = 0;
  double capacity_deduction_in = 12;
  JointHeightBasis joint_height_basis = JointHeightBasis::outside;
  double top_quantity = 1;
  TopShape top_shape = TopShape::rectangular;
  std::vector<RoundOpeningInput> round_top_openings;
  std::vector<RectOpeningInput> rect_top_openings;
  std::vector<WallOpeningInput> round_wall_openings;
  std::vector<WallOpeningInput> rect_wall_openings;
  JointSettings joints;
  std::vector<JointGapInput> joint_gaps;
  double price_per_cy = 0;
  double unit_weight = 0;
};

// Reads the request (Json or JsonNode) with its defaults; throws ReadError on a missing
// key, a wrong type or an unknown joint mode. Unknown keys are ignored.
template <typename Record>
CustomStructureParams read_custom_structure_params(const Record& params);

// The message of the first failing check, or nothing when the request is valid.
std::optional<std::string> validate_custom_structure_params(const CustomStructureParams& params);

bool is_weir_mode(const CustomStructureParams& params);
bool has_round_top(const CustomStructureParams& params);

}  // namespace dovrin
