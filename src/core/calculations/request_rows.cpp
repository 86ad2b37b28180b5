/*
 * Holds the row readers shared by the engines, each explicitly instantiated for Json and JsonNode,
 * and the validation of wall-opening rows. Keys read through number are required. The part text
 * and the allocation percent of a wall opening are optional.
 */
#include "core/calculations/request_rows.h"

#include "core/json_read.h"

namespace dovrin {

using json_read::number;

template <typename Row>
RiserInput read_riser_input(const Row& row) {
  // The braces fill RiserInput's members in declaration order, height first, then quantity.
  return {number(row, "height_in"), number(row, "quantity")};
}

template <typename Row>
RoundOpeningInput read_round_opening_input(const Row& row) {
  return {number(row, "diameter_in"), number(row, "quantity")};
}

template <typename Row>
RectOpeningInput read_rect_opening_input(const Row& row) {
  return {number(row, "width_in"), number(row, "length_in"), number(row, "quantity")};
}

template <typename Row>
WallOpeningInput read_wall_opening_input(const Row& row) {
  // A default-built row supplies the struct's own allocation percent when the key is absent.
  const WallOpeningInput defaults;
  WallOpeningInput opening;
  opening.width_in = number(row, "width_in");
  opening.height_in = number(row, "height_in");
  opening.quantity = number(row, "quantity");
  // An opening sent without a part is placed on the base.
  opening.part = read_part_name(json_read::string_or(row, "part", enum_text(kPieceNames, Piece::base)));
  opening.allocation_percent = json_read::number_or(row, "allocation_percent", defaults.allocation_percent);
  return opening;
}

template RiserInput read_riser_input(const Json&);
template RiserInput read_riser_input(const JsonNode&);
template RoundOpeningInput read_round_opening_input(const Json&);
template RoundOpeningInput read_round_opening_input(const JsonNode&);
template RectOpeningInput read_rect_opening_input(const Json&);
template RectOpeningInput read_rect_opening_input(const JsonNode&);
template WallOpeningInput read_wall_opening_input(const Json&);
template WallOpeningInput read_wall_opening_input(const JsonNode&);

// Checks each row's width, height, quantity and in-part percent. The loop ends at the first
// failure, including one recorded before this call.
void check_wall_opening_rows(FieldChecks& checks, std::string_view prefix, const std::vector<WallOpeningInput>& rows) {
  for (std::size_t i = 0; i < rows.size() && !checks.failed(); ++i) {
    // Labels are one-based: the prefix "round wall opening " with i = 0 gives "round wall opening
    // 1 width".
    const std::string name = std::string(prefix) + std::to_string(i + 1);
    checks.number(name + " width", rows[i].width_in)
        .number(name + " height", rows[i].height_in)
        .number(name + " quantity", rows[i].quantity)
        .percent(name + " in part percent", rows[i].allocation_percent);
  }
}

}  // namespace dovrin
