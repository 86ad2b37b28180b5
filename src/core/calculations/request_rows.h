#pragma once

// Row records that the custom and the manhole requests share: risers, holes through the
// top slab, holes through a wall and joint gaps. Lengths in inches; quantities may be
// fractional.

#include <string>
#include <string_view>
#include <vector>

#include "core/calculations/field_checks.h"
#include "core/calculations/opening_shape.h"
#include "core/calculations/piece_names.h"
#include "core/json.h"
#include "core/json_read.h"

namespace dovrin {

struct RiserInput {
  double height_in = 0;
  double quantity = 0;
};

struct RoundOpeningInput {
  double diameter_in = 0;
  double quantity = 0;
};

struct RectOpeningInput {
  double width_in = 0;
  double length_in = 0;
  double quantity = 0;
};

// Plan area of one hole of a row.
inline double plan_area_sq_in(const RoundOpeningInput& hole) {
  return slab_opening_area_sq_in(OpeningShape::round, hole.diameter_in, hole.diameter_in);
}
inline double plan_area_sq_in(const RectOpeningInput& hole) {
  return slab_opening_area_sq_in(OpeningShape::rectangular, hole.width_in, hole.length_in);
}

// A hole through a wall, round or rectangular by the list it is sent in.
struct WallOpeningInput {
  double width_in = 0;
  double height_in = 0;
  double quantity = 0;
  PartName part;  // a part naming no piece is the base
  // Share of the hole's concrete this row deducts from `part`.
  double allocation_percent = 100;
};

// Each reads a Json or a JsonNode row and throws ReadError for a missing required key or
// a wrong JSON type.
template <typename Row>
RiserInput read_riser_input(const Row& row);
template <typename Row>
RoundOpeningInput read_round_opening_input(const Row& row);
template <typename Row>
RectOpeningInput read_rect_opening_input(const Row& row);
template <typename Row>
WallOpeningInput read_wall_opening_input(const Row& row);

// Width, height, quantity and share of each row, named `prefix` and the row's number
// from 1, until a check fails.
void check_wall_opening_rows(FieldChecks& checks, std::string_view prefix, const std::vector<WallOpeningInput>& rows);

// One joint between two stacked pieces; `Joint` is the engine's own joint record.
template <typename Joint>
struct JointGapRow {
  std::string id;
  PartName upper_part;
  PartName lower_part;
  std::string upper_label;
  std::string lower_label;
  std::string design_id;
  std::string design_name;
  Joint upper_joint;  // the upper piece's bottom joint
  Joint lower_joint;  // the lower piece's top joint
};

// Every key is optional; an absent joint is the engine's default joint record.
template <typename Joint, typename Row, typename ReadJoint>
JointGapRow<Joint> read_joint_gap_row(const Row& row, ReadJoint read_joint) {
  using json_read::string_or;
  JointGapRow<Joint> gap;
  gap.id = string_or(row, "id", "");
  gap.upper_part = read_part_name(string_or(row, "upper_part", ""));
  gap.lower_part = read_part_name(string_or(row, "lower_part", ""));
  gap.upper_label = string_or(row, "upper_label", "");
  gap.lower_label = string_or(row, "lower_label", "");
  gap.design_id = string_or(row, "design_id", "");
  gap.design_name = string_or(row, "design_name", "");
  gap.upper_joint = json_read::record_or(row, "upper_joint", read_joint, Joint{});
  gap.lower_joint = json_read::record_or(row, "lower_joint", read_joint, Joint{});
  return gap;
}

}  // namespace dovrin
