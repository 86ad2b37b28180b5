#pragma once

// The custom structure's pieces as rows for the plant's production-entry system
// (`velmar_rows`): top, risers from the lowest up, base; or a single weir wall row.

#include <string>
#include <vector>

#include "core/calculations/custom_params.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

struct ProductionEntryRow {
  std::string basic_product;
  double quantity = 0;
  double height_in = 0;
  double side_1_inside_in = 0;
  double side_1_extended_in = 0;
  double side_2_inside_in = 0;
  double side_2_extended_in = 0;
  bool top_joint = false;
  bool bottom_joint = false;
  double joint_height_in = 0;
  double wall_thickness_in = 0;
  double slab_thickness_in = 0;
  double price_per_yard = 0;
};

std::vector<ProductionEntryRow> custom_production_rows(const CustomStructureParams& params);

void write_json(JsonWriter& out, const ProductionEntryRow& row);

}  // namespace dovrin
