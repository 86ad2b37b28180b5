#pragma once

// The manhole engine: a round base, risers and a top or mono top, with openings through
// the top slab and the curved walls, and joint rings between the pieces.

#include <string>
#include <vector>

#include "core/calculations/joint_adjustment.h"
#include "core/calculations/manhole_params.h"
#include "core/calculations/volume_component.h"
#include "core/command_registry.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

// One riser piece. Past the listing limit shared with the custom engine, a row is one
// product carrying all its pieces in `quantity`, so an absurd quantity can neither stall
// the host nor exhaust its memory.
struct ManholeRiserProduct {
  double height_in = 0;
  double quantity = 1;
  VolumeComponent component;
};

struct ManholeBreakdown {
  VolumeComponent base_wall;
  VolumeComponent base_slab;
  VolumeComponent riser_wall;
  std::vector<ManholeRiserProduct> riser_products;
  VolumeComponent top_slab_gross;
  VolumeComponent mono_top_wall;
  VolumeComponent top_openings;
  VolumeComponent round_top_openings;
  VolumeComponent rectangular_top_openings;
  VolumeComponent wall_openings;
  VolumeComponent base_wall_openings;
  VolumeComponent riser_wall_openings;
  std::vector<VolumeComponent> riser_wall_opening_products;
  VolumeComponent top_wall_openings;
  VolumeComponent top_total;
  VolumeComponent stack_joint_additions;
  VolumeComponent stack_joint_deductions;
  VolumeComponent top_joint_additions;
  VolumeComponent top_joint_deductions;
  std::vector<JointAdjustmentRow> joint_adjustments;
};

struct ManholeResult {
  double total_cf = 0;
  double total_cy = 0;
  double total_weight_lb = 0;
  double total_cost = 0;
  double inside_volume_gallons = 0;
  ManholeBreakdown breakdown;
  std::vector<std::string> warnings;
};

// `params` must have passed validate_manhole_params.
ManholeResult calculate_manhole(const ManholeParams& params);

void write_json(JsonWriter& out, const ManholeRiserProduct& product);
void write_json(JsonWriter& out, const ManholeBreakdown& breakdown);
void write_json(JsonWriter& out, const ManholeResult& result);

// `calculate_manhole_cy`: reads `params`, validates, computes.
void register_manhole_engine_command(CommandRegistry& registry);

}  // namespace dovrin
