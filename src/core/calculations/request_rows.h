#pragma once

// Row records that the custom and the manhole requests share: risers, holes through the
// top slab, holes through a wall and joint gaps. Lengths in inches; quantities may be
// fractional.

#include <string>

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

// A hole through a wall; round rows are elliptical with the given width and height.
struct WallOpeningInput {
  double width_in = 0;
  double height_in = 0;
  double quantity = 0;
  std::string part = "base";
  // Share of the hole's concrete this row deducts from `part`.
  double allocation_percent = 100;
};
using RoundWallOpeningInput = WallOpeningInput;
using RectWallOpeningInput = WallOpeningInput;

// Each throws ReadError for a missing required key or a wrong JSON type.
RiserInput read_riser_input(const Json& row);
RoundOpeningInput read_round_opening_input(const Json& row);
RectOpeningInput read_rect_opening_input(const Json& row);
WallOpeningInput read_wall_opening_input(const Json& row);

// One joint between two stacked pieces; `Joint` is the engine's own joint record.
template <typename Joint>
struct JointGapRow {
  std::string id;
  std::string upper_part;
  std::string lower_part;
  std::string upper_label;
  std::string lower_label;
  std::string design_id;
  std::string design_name;
  Joint upper_joint;  // the upper piece's bottom joint
  Joint lower_joint;  // the lower piece's top joint
};

// Every key is optional; an absent joint is the engine's default joint record.
template <typename Joint, typename ReadJoint>
JointGapRow<Joint> read_joint_gap_row(const Json& row, ReadJoint read_joint) {
  using json_read::string_or;
  JointGapRow<Joint> gap;
  gap.id = string_or(row, "id", "");
  gap.upper_part = string_or(row, "upper_part", "");
  gap.lower_part = string_or(row, "lower_part", "");
  gap.upper_label = string_or(row, "upper_label", "");
  gap.lower_label = string_or(row, "lower_label", "");
  gap.design_id = string_or(row, "design_id", "");
  gap.design_name = string_or(row, "design_name", "");
  gap.upper_joint = json_read::record_or(row, "upper_joint", read_joint, Joint{});
  gap.lower_joint = json_read::record_or(row, "lower_joint", read_joint, Joint{});
  return gap;
}

}  // namespace dovrin
