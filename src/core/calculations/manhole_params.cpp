/*
 * Turns a manhole request, given as Json or JsonNode, into ManholeParams, and checks it before any
 * computation. Diameter, wall, base, price and unit-weight keys are required. The remaining keys
 * fall back to zero, empty arrays or an unsent joint record. validate_manhole_params then runs its
 * checks in a fixed order and returns the first failure's message. Callers therefore read, then
 * validate, and only then call calculate_manhole.
 */
#include "core/calculations/manhole_params.h"

#include <cmath>

#include "core/calculations/engine_text.h"
#include "core/calculations/field_checks.h"
#include "core/json_read.h"

namespace dovrin {

namespace {

using json_read::array_or_empty;
using json_read::number;
using json_read::number_or;
using json_read::record_or;
using json_read::string_or;

// A joint record that is sent defaults every missing text to empty. Its position therefore becomes
// "" rather than the struct's "mid".
template <typename Record>
ManholeJointInput read_joint(const Record& record) {
  ManholeJointInput joint;
  joint.design_id = string_or(record, "design_id", "");
  joint.design_name = string_or(record, "design_name", "");
  joint.profile = string_or(record, "profile", "");
  joint.circumference_position = string_or(record, "circumference_position", "");
  joint.height_in = number_or(record, "height_in", 0);
  joint.width_in = number_or(record, "width_in", 0);
  joint.mode = read_joint_mode(record);
  return joint;
}

template <typename Record>
ManholeJointGapInput read_joint_gap(const Record& row) {
  // Gives the shared gap-row reader read_joint as the reader for this engine's joint records.
  return read_joint_gap_row<ManholeJointInput>(row, read_joint<Record>);
}

// Builds one-based labels. With prefix "joint gap ", index 0 and field " upper joint", it gives
// "joint gap 1 upper joint".
std::string row_name(std::string_view prefix, std::size_t index, std::string_view field) {
  std::string name(prefix);
  name.append(std::to_string(index + 1)).append(field);
  return name;
}

// Rejects NaN and infinities as well as zero and negative values.
bool is_positive_number(double value) { return std::isfinite(value) && value > 0; }

void check_joint(FieldChecks& checks, const std::string& name, const ManholeJointInput& joint) {
  checks.number(name + " height", joint.height_in).number(name + " width", joint.width_in);
}

// True when the base, the mono top or any riser has a positive height. Only then does a wall
// thickness of zero make the request fail.
bool wall_heights_used(const ManholeParams& params) {
  if (params.base_wall_height_in > 0 || params.mono_top_height_in > 0) return true;
  for (const RiserInput& riser : params.risers) {
    if (riser.height_in > 0) return true;
  }
  return false;
}

}  // namespace

template <typename Record>
ManholeParams read_manhole_params(const Record& record) {
  json_read::require_object(record, "params");
  ManholeParams params;
  params.inside_diameter_in = number(record, "inside_diameter_in");
  params.wall_thickness_in = number(record, "wall_thickness_in");
  params.base_wall_height_in = number(record, "base_wall_height_in");
  params.base_slab_thickness_in = number(record, "base_slab_thickness_in");
  params.base_extension_in = number(record, "base_extension_in");
  params.risers = array_or_empty<RiserInput>(record, "risers", read_riser_input<Record>);
  params.top_slab_thickness_in = number_or(record, "top_slab_thickness_in", 0);
  params.top_extension_in = number_or(record, "top_extension_in", 0);
  params.mono_top_height_in = number_or(record, "mono_top_height_in", 0);
  params.capacity_deduction_in = number_or(record, "capacity_deduction_in", 0);
  params.top_openings =
      array_or_empty<RoundOpeningInput>(record, "top_openings", read_round_opening_input<Record>);
  params.top_rect_openings =
      array_or_empty<RectOpeningInput>(record, "top_rect_openings", read_rect_opening_input<Record>);
  params.wall_round_openings =
      array_or_empty<WallOpeningInput>(record, "wall_round_openings", read_wall_opening_input<Record>);
  params.wall_rect_openings =
      array_or_empty<WallOpeningInput>(record, "wall_rect_openings", read_wall_opening_input<Record>);
  // When a key is absent, the default ManholeJointInput{} is used, which keeps the "mid" position
  // and a mode of none.
  params.stack_joint = record_or(record, "stack_joint", read_joint<Record>, ManholeJointInput{});
  params.top_joint = record_or(record, "top_joint", read_joint<Record>, ManholeJointInput{});
  params.joint_gaps = array_or_empty<ManholeJointGapInput>(record, "joint_gaps", read_joint_gap<Record>);
  // Keeps the outside basis when the key is absent.
  params.joint_height_basis =
      read_keyword_or(record, "joint_height_basis", kJointHeightBases, params.joint_height_basis);
  params.price_per_cy = number(record, "price_per_cy");
  params.unit_weight = number(record, "unit_weight");
  return params;
}

// Explicit instantiations let the template's definition stay in this file for both record types.
template ManholeParams read_manhole_params(const Json&);
template ManholeParams read_manhole_params(const JsonNode&);

std::optional<std::string> validate_manhole_params(const ManholeParams& params) {
  // The inside diameter is checked first, and its failure is returned before any other check runs.
  if (!is_positive_number(params.inside_diameter_in)) return "inside diameter must be greater than zero";

  FieldChecks checks;
  checks.number("wall thickness", params.wall_thickness_in)
      .number("base wall height", params.base_wall_height_in)
      .number("base slab thickness", params.base_slab_thickness_in)
      .number("base extension", params.base_extension_in)
      .number("top slab thickness", params.top_slab_thickness_in)
      .number("top extension", params.top_extension_in)
      .number("mono top height", params.mono_top_height_in)
      .number("capacity deduction", params.capacity_deduction_in)
      .number("price per cubic yard", params.price_per_cy);
  // Stops here when a single-value field failed, so none of the row checks run for that request.
  if (checks.failed()) return checks.first_failure();

  // Unit weight is checked separately because it must be strictly positive and finite.
  if (!is_positive_number(params.unit_weight)) return "unit weight must be greater than zero";
  if (params.wall_thickness_in <= 0 && wall_heights_used(params)) {
    return "wall thickness must be greater than zero when wall heights are used";
  }

  // Each row loop ends as soon as any check has failed, so the rows after it are not checked.
  for (std::size_t i = 0; i < params.top_openings.size() && !checks.failed(); ++i) {
    checks.number(row_name("round top opening ", i, " diameter"), params.top_openings[i].diameter_in)
        .number(row_name("round top opening ", i, " quantity"), params.top_openings[i].quantity);
  }
  for (std::size_t i = 0; i < params.top_rect_openings.size() && !checks.failed(); ++i) {
    const RectOpeningInput& opening = params.top_rect_openings[i];
    checks.number(row_name("rectangular top opening ", i, " width"), opening.width_in)
        .number(row_name("rectangular top opening ", i, " length"), opening.length_in)
        .number(row_name("rectangular top opening ", i, " quantity"), opening.quantity);
  }
  check_wall_opening_rows(checks, "round wall opening ", params.wall_round_openings);
  check_wall_opening_rows(checks, "rectangular wall opening ", params.wall_rect_openings);
  // The stack and top joints are checked even when joint_gaps is non-empty and they go unused.
  check_joint(checks, "stack joint", params.stack_joint);
  check_joint(checks, "top joint", params.top_joint);
  for (std::size_t i = 0; i < params.joint_gaps.size() && !checks.failed(); ++i) {
    check_joint(checks, row_name("joint gap ", i, " upper joint"), params.joint_gaps[i].upper_joint);
    check_joint(checks, row_name("joint gap ", i, " lower joint"), params.joint_gaps[i].lower_joint);
  }
  return checks.first_failure();
}

}  // namespace dovrin
