#pragma once

#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

// A volume as every breakdown shows it: cubic feet and yards to 4 decimals, weight to 2.
struct VolumeComponent {
  double cf = 0;
  double cy = 0;
  double weight_lb = 0;
};

VolumeComponent make_volume_component(double volume_cf, double unit_weight_lb_per_cy);

void write_json(JsonWriter& out, const VolumeComponent& component);

// The totals of a whole answer, each from the unrounded cubic yards: cubic yards to 4
// decimals, weight and cost to 2.
struct RoundedTotals {
  double cy = 0;
  double weight_lb = 0;
  double cost = 0;
};

RoundedTotals round_totals(double total_cf, double unit_weight_lb_per_cy, double price_per_cy);

}  // namespace dovrin
