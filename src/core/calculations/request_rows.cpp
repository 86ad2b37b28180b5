#include "core/calculations/request_rows.h"

#include "core/json_read.h"

namespace dovrin {

using json_read::number;

RiserInput read_riser_input(const Json& row) { return {number(row, "height_in"), number(row, "quantity")}; }

RoundOpeningInput read_round_opening_input(const Json& row) {
  return {number(row, "diameter_in"), number(row, "quantity")};
}

RectOpeningInput read_rect_opening_input(const Json& row) {
  return {number(row, "width_in"), number(row, "length_in"), number(row, "quantity")};
}

WallOpeningInput read_wall_opening_input(const Json& row) {
  const WallOpeningInput defaults;
  WallOpeningInput opening;
  opening.width_in = number(row, "width_in");
  opening.height_in = number(row, "height_in");
  opening.quantity = number(row, "quantity");
  opening.part = json_read::string_or(row, "part", defaults.part);
  opening.allocation_percent = json_read::number_or(row, "allocation_percent", defaults.allocation_percent);
  return opening;
}

}  // namespace dovrin
