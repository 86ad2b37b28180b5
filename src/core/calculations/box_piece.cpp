/*
 * Reads a box piece request from JSON, checks it, computes its concrete volumes and writes the
 * result as JSON. The reader fills BoxPieceParams and fails through json_read on a missing or
 * mistyped key. validate_box_piece_params then rejects bad numbers and zero inside sizes.
 * calculate_box_piece adds the walls, the slab that belongs to the piece type and the joints,
 * subtracts the holes and rounds the totals. register_box_engine_command passes the reader, the
 * validator and the calculator to register_engine under `calculate_box`.
 */
#include "core/calculations/box_piece.h"

#include "core/calculations/engine_command.h"
#include "core/calculations/field_checks.h"
#include "core/calculations/opening_shape.h"
#include "core/calculations/rounding.h"
#include "core/calculations/units.h"
#include "core/json_read.h"

namespace dovrin {

namespace {

using json_read::number;
using units::cubic_feet_from_cubic_inches;

// Answers the member under `key`. A missing key or one that is not an array goes to json_read's
// failure helpers.
template <typename Record>
const Record& required_array(const Record& record, std::string_view key) {
  const Record* value = json_read::member(record, key);
  if (!value) json_read::fail_missing(key);
  if (!value->is_array()) json_read::fail_type(key, "an array", *value);
  return *value;
}

// Each entry must be an array of exactly two numbers, such as [12, 8]. An entry like [12] or [12,
// "8"] throws ReadError quoting the entry.
template <typename Record>
std::vector<std::array<double, 2>> read_rect_holes(const Record& record) {
  std::vector<std::array<double, 2>> holes;
  for (const Record& hole : required_array(record, "holes_rect")) {
    if (hole.is_array() && hole.size() == 2) {
      auto item = hole.begin();
      const Record& side_a = *item;
      const Record& side_b = *++item;
      if (side_a.is_number() && side_b.is_number()) {
        holes.push_back({json_read::number_value(side_a), json_read::number_value(side_b)});
        continue;
      }
    }
    throw ReadError("invalid entry in `holes_rect`: expected a list of two numbers, found " +
                    json_read::value_text(hole));
  }
  return holes;
}

// Every element must be a number. An empty array gives no holes, while a missing key fails.
template <typename Record>
std::vector<double> read_round_holes(const Record& record) {
  static constexpr std::string_view kKey = "holes_round";
  std::vector<double> diameters_in;
  for (const Record& diameter : required_array(record, kKey)) {
    if (!diameter.is_number()) json_read::fail_type(kKey, "an array of numbers", diameter);
    diameters_in.push_back(json_read::number_value(diameter));
  }
  return diameters_in;
}

// A slab reaching `extension_in` beyond the outside of the walls on every side.
double slab_cf(const BoxPieceParams& params, double extension_in) {
  // The outside size includes both walls and both extensions. With l 48, w 36, wt 6 and extension
  // 6 it is 72 × 60 in; times bt 8 that is 34560 in³, or 20 ft³.
  const double length_in = params.l_in + 2 * params.wt + 2 * extension_in;
  const double width_in = params.w_in + 2 * params.wt + 2 * extension_in;
  return cubic_feet_from_cubic_inches(length_in * width_in * params.bt);
}

// Writes one part as three keys built from `name`, for example walls_cf, walls_cy and
// walls_weight.
void write_part(JsonWriter& out, std::string_view name, const VolumeComponent& part) {
  const std::string key(name);
  out.field(key + "_cf", part.cf);
  out.field(key + "_cy", part.cy);
  out.field(key + "_weight", part.weight_lb);
}

}  // namespace

// Every number is required, piece_type must be one of kPieceNames, and both hole arrays must be
// present even when they are empty.
template <typename Record>
BoxPieceParams read_box_piece_params(const Record& record) {
  json_read::require_object(record, "params");
  BoxPieceParams params;
  params.piece_type = json_read::enum_one_of(record, "piece_type", kPieceNames);
  params.l_in = number(record, "l_in");
  params.w_in = number(record, "w_in");
  params.h = number(record, "h");
  params.wt = number(record, "wt");
  params.bt = number(record, "bt");
  params.ext = number(record, "ext");
  params.top_ext = number(record, "top_ext");
  params.jh_top = number(record, "jh_top");
  params.jh_bot = number(record, "jh_bot");
  params.holes_rect = read_rect_holes(record);
  params.holes_round = read_round_holes(record);
  params.price_per_cy = number(record, "price_per_cy");
  params.unit_weight = number(record, "unit_weight");
  return params;
}

// Explicit instantiations for the two record types. The template body exists only in this file.
template BoxPieceParams read_box_piece_params(const Json&);
template BoxPieceParams read_box_piece_params(const JsonNode&);

std::optional<std::string> validate_box_piece_params(const BoxPieceParams& params) {
  FieldChecks checks;
  checks.number("inside length", params.l_in)
      .number("inside width", params.w_in)
      .number("height", params.h)
      .number("wall thickness", params.wt)
      .number("slab thickness", params.bt)
      .number("base extension", params.ext)
      .number("top extension", params.top_ext)
      .number("top joint height", params.jh_top)
      .number("bottom joint height", params.jh_bot)
      .number("price per cubic yard", params.price_per_cy)
      .number("unit weight", params.unit_weight);
  if (checks.failed()) return checks.first_failure();
  // A zero inside length or width is refused even when the number checks above pass.
  if (params.l_in == 0 || params.w_in == 0) return "inside length and width must be greater than zero";
  // Zero wall thickness is accepted only when the wall height and both joint heights are zero.
  if (params.wt == 0 && (params.h > 0 || params.jh_top > 0 || params.jh_bot > 0)) {
    return "wall thickness must be greater than zero";
  }
  return std::nullopt;
}

BoxPieceResult calculate_box_piece(const BoxPieceParams& params) {
  const double t = params.wt;
  // The outer rectangle minus the inner one: (L+2t)(W+2t) − L·W = t(2L + 2W + 4t). For L 48, W 36
  // and t 6 this is 6 × 192 = 1152 in².
  const double wall_plan_area_in2 = t * (2 * params.l_in + 2 * params.w_in + 4 * t);
  // Walls count only for a positive height. With h 60 and the 1152 in² above, that is 69120 in³,
  // or 40 ft³.
  const double walls_cf = params.h > 0 ? cubic_feet_from_cubic_inches(wall_plan_area_in2 * params.h) : 0;
  const bool has_slab = params.bt > 0;
  // Only a base gets the floor slab, using ext, and only a top gets the top slab, using top_ext. A
  // riser gets neither, and bt 0 gives no slab at all.
  const double floor_cf = params.piece_type == Piece::base && has_slab ? slab_cf(params, params.ext) : 0;
  const double top_slab_cf = params.piece_type == Piece::top && has_slab ? slab_cf(params, params.top_ext) : 0;

  // A riser has no slab, so holes in it remove nothing.
  const double hole_depth_in = floor_cf > 0 || top_slab_cf > 0 ? params.bt : 0;
  double holes_rect_cf = 0;
  for (const auto& [side_a_in, side_b_in] : params.holes_rect) {
    const double area_sq_in = slab_opening_area_sq_in(OpeningShape::rectangular, side_a_in, side_b_in);
    holes_rect_cf += cubic_feet_from_cubic_inches(area_sq_in * hole_depth_in);
  }
  double holes_round_cf = 0;
  for (double diameter_in : params.holes_round) {
    const double area_sq_in = slab_opening_area_sq_in(OpeningShape::round, diameter_in, diameter_in);
    holes_round_cf += cubic_feet_from_cubic_inches(area_sq_in * hole_depth_in);
  }
  // Joint concrete is always added, whatever the joint's shape.
  const double joints_cf = cubic_feet_from_cubic_inches(wall_plan_area_in2 * (params.jh_top + params.jh_bot));
  // The hollow inside the walls is reported in the breakdown and as gallons, but is not part of
  // the total.
  const double void_cf = cubic_feet_from_cubic_inches(params.h * params.l_in * params.w_in);

  BoxPieceResult result;
  // Walls, the one slab and the joints, less both hole volumes. The example above with no joints
  // or holes gives 40 + 20 = 60 ft³.
  result.total_cf = walls_cf + floor_cf + top_slab_cf + joints_cf - holes_rect_cf - holes_round_cf;
  // Cubic yards, weight and cost all come from the unrounded total in cubic feet.
  const RoundedTotals totals = round_totals(result.total_cf, params.unit_weight, params.price_per_cy);
  result.total_cy = totals.cy;
  result.weight_lb = totals.weight_lb;
  result.cost = totals.cost;

  BoxPieceBreakdown& breakdown = result.breakdown;
  breakdown.top_slab = make_volume_component(top_slab_cf, params.unit_weight);
  breakdown.joints = make_volume_component(joints_cf, params.unit_weight);
  breakdown.walls = make_volume_component(walls_cf, params.unit_weight);
  breakdown.floor = make_volume_component(floor_cf, params.unit_weight);
  breakdown.void_space = make_volume_component(void_cf, params.unit_weight);
  // Gallons are derived from the unrounded void volume and rounded to two decimals. Hole volumes
  // keep four decimals.
  breakdown.void_gallons = rounding::to_2_decimals(void_cf * units::kGallonsPerCubicFoot);
  breakdown.holes_rect_cf = rounding::to_4_decimals(holes_rect_cf);
  breakdown.holes_round_cf = rounding::to_4_decimals(holes_round_cf);
  return result;
}

// The key order is fixed: the totals first, then a nested breakdown object, which is closed before
// the outer object.
void write_json(JsonWriter& out, const BoxPieceResult& result) {
  const BoxPieceBreakdown& parts = result.breakdown;
  out.begin_object();
  out.field("total_cf", result.total_cf);
  out.field("total_cy", result.total_cy);
  out.field("weight_lb", result.weight_lb);
  out.field("cost", result.cost);
  out.key("breakdown").begin_object();
  write_part(out, "top_slab", parts.top_slab);
  write_part(out, "joints", parts.joints);
  write_part(out, "walls", parts.walls);
  write_part(out, "floor", parts.floor);
  write_part(out, "void", parts.void_space);
  out.field("void_gallons", parts.void_gallons);
  out.field("holes_rect_cf", parts.holes_rect_cf);
  out.field("holes_round_cf", parts.holes_round_cf);
  out.end_object();
  out.end_object();
}

// The generic lambda forwards whichever record type register_engine passes to the matching
// read_box_piece_params instantiation.
void register_box_engine_command(CommandRegistry& registry) {
  register_engine(
      registry, "calculate_box", [](const auto& params) { return read_box_piece_params(params); },
      validate_box_piece_params, calculate_box_piece);
}

}  // namespace dovrin
