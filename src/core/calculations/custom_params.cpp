/*
 * Reads a custom structure request from JSON into CustomStructureParams and checks its numbers.
 * Scalar keys are either required, or they fall back to the values of a default-constructed
 * struct. List keys may be absent and then read as empty. Each joint block is optional and falls
 * back to a default JointInput. Validation runs one FieldChecks chain over the scalars, the joints
 * and each row, and answers the first failure. Two small predicates test the calculator mode and
 * the top shape.
 */
#include "core/calculations/custom_params.h"

#include <string_view>

#include "core/calculations/engine_text.h"
#include "core/calculations/field_checks.h"
#include "core/json_read.h"

namespace dovrin {

namespace {

// Pairs each calculator mode with its request text, for example "weir-walls" for weir_walls.
constexpr EnumTexts<CalculatorMode, 2> kCalculatorModes = {{
    {CalculatorMode::custom_structure, "custom-structure"},
    {CalculatorMode::weir_walls, "weir-walls"},
}};

// Pairs each top shape with the text that `top_shape` takes in a request.
constexpr EnumTexts<TopShape, 2> kTopShapes = {{
    {TopShape::rectangular, "rectangular"},
    {TopShape::round, "round"},
}};

using json_read::boolean_or;
using json_read::number;
using json_read::number_or;
using json_read::string_or;

template <typename Record>
JointInput read_joint_input(const Record& record) {
  // Each number and flag of a joint falls back to JointInput's own default when its key is
  // missing. Each text falls back to empty.
  const JointInput defaults;
  JointInput joint;
  joint.design_id = string_or(record, "design_id", "");
  joint.design_name = string_or(record, "design_name", "");
  joint.use_for = string_or(record, "use_for", "");
  joint.profile = string_or(record, "profile", "");
  joint.lower_profile = string_or(record, "lower_profile", "");
  joint.upper_profile = string_or(record, "upper_profile", "");
  joint.mode = read_joint_mode(record);
  joint.operation = string_or(record, "operation", "");
  joint.circumference_position = string_or(record, "circumference_position", "");
  joint.height_in = number_or(record, "height_in", defaults.height_in);
  joint.width_in = number_or(record, "width_in", defaults.width_in);
  joint.lower_height_in = number_or(record, "lower_height_in", defaults.lower_height_in);
  joint.lower_width_in = number_or(record, "lower_width_in", defaults.lower_width_in);
  joint.lower_operation = string_or(record, "lower_operation", "");
  joint.lower_circumference_position = string_or(record, "lower_circumference_position", "");
  joint.upper_height_in = number_or(record, "upper_height_in", defaults.upper_height_in);
  joint.upper_width_in = number_or(record, "upper_width_in", defaults.upper_width_in);
  joint.upper_operation = string_or(record, "upper_operation", "");
  joint.upper_circumference_position = string_or(record, "upper_circumference_position", "");
  joint.thickness_in = number_or(record, "thickness_in", defaults.thickness_in);
  joint.apply_to_base = boolean_or(record, "apply_to_base", defaults.apply_to_base);
  joint.apply_to_risers = boolean_or(record, "apply_to_risers", defaults.apply_to_risers);
  joint.apply_to_top = boolean_or(record, "apply_to_top", defaults.apply_to_top);
  return joint;
}

template <typename Record>
JointInput read_optional_joint(const Record& record, std::string_view key) {
  // A missing `key` gives a default JointInput, so a request may give only the top joint, only the
  // bottom joint or neither.
  return json_read::record_or(record, key, read_joint_input<Record>, JointInput{});
}

template <typename Record>
JointSettings read_joint_settings(const Record& record) {
  return {read_optional_joint(record, "top"), read_optional_joint(record, "bottom")};
}

// Each gap row's joints are read by the same reader as the top and bottom joints.
template <typename Record>
JointGapInput read_joint_gap(const Record& record) {
  return read_joint_gap_row<JointInput>(record, read_joint_input<Record>);
}

// Adds seven number checks whose names are built from `prefix`, such as "top joint lower width".
// The text fields and the flags of a joint are not checked.
void check_joint(FieldChecks& checks, const std::string& prefix, const JointInput& joint) {
  checks.number(prefix + " height", joint.height_in)
      .number(prefix + " width", joint.width_in)
      .number(prefix + " lower height", joint.lower_height_in)
      .number(prefix + " lower width", joint.lower_width_in)
      .number(prefix + " upper height", joint.upper_height_in)
      .number(prefix + " upper width", joint.upper_width_in)
      .number(prefix + " thickness", joint.thickness_in);
}

// "riser " + 2, counted from 1.
std::string row_name(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index + 1);
}

}  // namespace

template <typename Record>
CustomStructureParams read_custom_structure_params(const Record& params) {
  json_read::require_object(params, "params");
  // A default-constructed struct supplies every fallback, so the reader and the struct cannot
  // disagree on a default.
  const CustomStructureParams defaults;
  CustomStructureParams p;
  // The required keys are l_in, w_in, base_height_in, the wall, top and bottom thicknesses, both
  // extensions, price_per_cy and unit_weight. Every other scalar falls back to its default.
  p.calculator_mode = read_keyword_or(params, "calculator_mode", kCalculatorModes, defaults.calculator_mode);
  p.l_in = number(params, "l_in");
  p.w_in = number(params, "w_in");
  p.base_height_in = number(params, "base_height_in");
  p.base_quantity = number_or(params, "base_quantity", defaults.base_quantity);
  // A missing `risers` list reads as no risers. Each row is read by read_riser_input for the same
  // record type.
  p.risers = json_read::array_or_empty<RiserInput>(params, "risers", read_riser_input<Record>);
  p.wall_thickness_in = number(params, "wall_thickness_in");
  p.top_thickness_in = number(params, "top_thickness_in");
  p.mono_top_height_in = number_or(params, "mono_top_height_in", defaults.mono_top_height_in);
  p.bottom_thickness_in = number(params, "bottom_thickness_in");
  p.base_extension_in = number(params, "base_extension_in");
  p.top_extension_in = number(params, "top_extension_in");
  p.capacity_deduction_in = number_or(params, "capacity_deduction_in", defaults.capacity_deduction_in);
  p.joint_height_basis =
      read_keyword_or(params, "joint_height_basis", kJointHeightBases, defaults.joint_height_basis);
  p.top_quantity = number_or(params, "top_quantity", defaults.top_quantity);
  p.top_shape = read_keyword_or(params, "top_shape", kTopShapes, defaults.top_shape);
  p.round_top_openings =
      json_read::array_or_empty<RoundOpeningInput>(params, "round_top_openings", read_round_opening_input<Record>);
  p.rect_top_openings =
      json_read::array_or_empty<RectOpeningInput>(params, "rect_top_openings", read_rect_opening_input<Record>);
  p.round_wall_openings =
      json_read::array_or_empty<WallOpeningInput>(params, "round_wall_openings", read_wall_opening_input<Record>);
  p.rect_wall_openings =
      json_read::array_or_empty<WallOpeningInput>(params, "rect_wall_openings", read_wall_opening_input<Record>);
  // A missing `joints` object leaves both joints at their defaults.
  p.joints = json_read::record_or(params, "joints", read_joint_settings<Record>, JointSettings{});
  p.joint_gaps = json_read::array_or_empty<JointGapInput>(params, "joint_gaps", read_joint_gap<Record>);
  p.price_per_cy = number(params, "price_per_cy");
  p.unit_weight = number(params, "unit_weight");
  return p;
}

// Explicit instantiations for Json and JsonNode. The template body exists only in this file.
template CustomStructureParams read_custom_structure_params(const Json&);
template CustomStructureParams read_custom_structure_params(const JsonNode&);

std::optional<std::string> validate_custom_structure_params(const CustomStructureParams& p) {
  FieldChecks checks;
  // Inside length and width go through the positive check. Every other scalar goes only through
  // the number check.
  checks.positive("inside length", p.l_in)
      .positive("inside width", p.w_in)
      .number("base height", p.base_height_in)
      .number("base quantity", p.base_quantity)
      .number("wall thickness", p.wall_thickness_in)
      .number("top thickness", p.top_thickness_in)
      .number("mono top wall height", p.mono_top_height_in)
      .number("bottom thickness", p.bottom_thickness_in)
      .number("base extension", p.base_extension_in)
      .number("top extension", p.top_extension_in)
      .number("structure gallons deduction", p.capacity_deduction_in)
      .number("top quantity", p.top_quantity)
      .number("price per cubic yard", p.price_per_cy)
      .number("unit weight", p.unit_weight);
  check_joint(checks, "top joint", p.joints.top);
  check_joint(checks, "bottom joint", p.joints.bottom);

  // Each row loop stops once any check has failed, so rows after a bad field are not examined. The
  // joint gaps come before the risers, and the risers before the top openings.
  for (std::size_t i = 0; i < p.joint_gaps.size() && !checks.failed(); ++i) {
    const std::string name = row_name("joint gap ", i);
    check_joint(checks, name + " upper joint", p.joint_gaps[i].upper_joint);
    check_joint(checks, name + " lower joint", p.joint_gaps[i].lower_joint);
  }
  for (std::size_t i = 0; i < p.risers.size() && !checks.failed(); ++i) {
    const std::string name = row_name("riser ", i);
    checks.number(name + " height", p.risers[i].height_in).number(name + " quantity", p.risers[i].quantity);
  }
  for (std::size_t i = 0; i < p.round_top_openings.size() && !checks.failed(); ++i) {
    const std::string name = row_name("round opening ", i);
    checks.number(name + " diameter", p.round_top_openings[i].diameter_in)
        .number(name + " quantity", p.round_top_openings[i].quantity);
  }
  for (std::size_t i = 0; i < p.rect_top_openings.size() && !checks.failed(); ++i) {
    const std::string name = row_name("rectangular opening ", i);
    checks.number(name + " width", p.rect_top_openings[i].width_in)
        .number(name + " length", p.rect_top_openings[i].length_in)
        .number(name + " quantity", p.rect_top_openings[i].quantity);
  }
  // Wall openings are checked by a shared helper, which names each row from the given prefix.
  check_wall_opening_rows(checks, "round wall opening ", p.round_wall_openings);
  check_wall_opening_rows(checks, "rectangular wall opening ", p.rect_wall_openings);
  return checks.first_failure();
}

// True only for the weir_walls mode.
bool is_weir_mode(const CustomStructureParams& params) { return params.calculator_mode == CalculatorMode::weir_walls; }

// True only when the top shape is round.
bool has_round_top(const CustomStructureParams& params) { return params.top_shape == TopShape::round; }

}  // namespace dovrin
