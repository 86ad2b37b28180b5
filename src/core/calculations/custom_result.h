#pragma once

// The answer of `calculate_custom`: totals, capacity, the breakdown of every volume as a
// rounded component, the production-entry rows and the warnings.

#include <string>
#include <vector>

#include "core/calculations/custom_params.h"
#include "core/calculations/custom_production_rows.h"
#include "core/calculations/custom_structure.h"
#include "core/calculations/joint_adjustment.h"
#include "core/calculations/volume_component.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

struct RiserProduct {
  double height_in = 0;  // rounded to 2 decimals
  VolumeComponent component;
};

// Deductions are positive components; the two totals are signed.
struct CustomStructureBreakdown {
  VolumeComponent base_wall;
  VolumeComponent base_wall_openings;
  VolumeComponent riser_wall;
  VolumeComponent riser_wall_openings;
  std::vector<RiserProduct> riser_products;
  VolumeComponent base_slab;
  VolumeComponent top_slab_gross;
  VolumeComponent mono_top_wall;
  VolumeComponent round_top_openings;
  VolumeComponent rectangular_top_openings;
  VolumeComponent top_wall_openings;
  VolumeComponent joint_additions;
  VolumeComponent joint_deductions;
  std::vector<JointAdjustmentRow> joint_adjustments;
  VolumeComponent base_and_risers_total;
  VolumeComponent top_total;
};

struct CustomStructureResult {
  double total_cf = 0;  // unrounded
  double total_cy = 0;
  double total_weight_lb = 0;
  double total_cost = 0;
  double base_volume_gallons_minus_one_ft = 0;
  double inside_volume_gallons = 0;
  CustomStructureBreakdown breakdown;
  std::vector<ProductionEntryRow> velmar_rows;
  std::vector<std::string> warnings;
};

// One product per riser piece (or per row for a fractional or very large quantity).
std::vector<RiserProduct> custom_riser_products(const CustomStructureParams& params);

CustomStructureResult assemble_custom_result(const CustomStructureParams& params, CustomStructureVolumes volumes);

void write_json(JsonWriter& out, const RiserProduct& product);
void write_json(JsonWriter& out, const CustomStructureBreakdown& breakdown);
void write_json(JsonWriter& out, const CustomStructureResult& result);

}  // namespace dovrin
