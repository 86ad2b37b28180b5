#pragma once

// The box piece engine: one rectangular base, riser or top from its inside size, wall and
// slab thicknesses, slab extensions, joint heights and the holes through its slab.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculations/piece_names.h"
#include "core/calculations/volume_component.h"
#include "core/command_registry.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

// The request; every length in inches.
struct BoxPieceParams {
  Piece piece_type = Piece::base;
  double l_in = 0;
  double w_in = 0;
  double h = 0;        // wall height
  double wt = 0;       // wall thickness
  double bt = 0;       // slab thickness: a base's floor, a top's top slab
  double ext = 0;      // a base's floor slab beyond the outside of the walls
  double top_ext = 0;  // a top's slab beyond the outside of the walls
  double jh_top = 0;
  double jh_bot = 0;
  std::vector<std::array<double, 2>> holes_rect;  // side lengths
  std::vector<double> holes_round;                // diameters
  double price_per_cy = 0;
  double unit_weight = 0;
};

// Each part as cubic feet, cubic yards and weight; written out as flat `…_cf`, `…_cy` and
// `…_weight` keys.
struct BoxPieceBreakdown {
  VolumeComponent top_slab;
  VolumeComponent joints;
  VolumeComponent walls;
  VolumeComponent floor;
  VolumeComponent void_space;
  double void_gallons = 0;
  double holes_rect_cf = 0;
  double holes_round_cf = 0;
};

struct BoxPieceResult {
  double total_cf = 0;
  double total_cy = 0;
  double weight_lb = 0;
  double cost = 0;
  BoxPieceBreakdown breakdown;
};

// Reads a Json or JsonNode request; throws ReadError for a missing key, a wrong JSON type,
// an unknown `piece_type` or a rectangular hole that is not two numbers.
template <typename Record>
BoxPieceParams read_box_piece_params(const Record& params);

// The first failing check's message, or nothing when the request may be computed.
std::optional<std::string> validate_box_piece_params(const BoxPieceParams& params);

// `params` must have passed validate_box_piece_params.
BoxPieceResult calculate_box_piece(const BoxPieceParams& params);

void write_json(JsonWriter& out, const BoxPieceResult& result);

// `calculate_box`: reads `params`, validates, computes.
void register_box_engine_command(CommandRegistry& registry);

}  // namespace dovrin
