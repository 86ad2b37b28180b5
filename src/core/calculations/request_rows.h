#pragma once

// Row records that the custom and the manhole requests share: risers, holes through the
// top slab and holes through a wall. Lengths in inches; quantities may be fractional.

#include <string>

#include "core/json.h"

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

}  // namespace dovrin
