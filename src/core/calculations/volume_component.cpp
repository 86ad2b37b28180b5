/*
 * Rounds volumes for the answers. A component rounds its cubic feet, cubic yards and weight each
 * on its own, and write_json emits it as an object with keys cf, cy and weight_lb. The totals take
 * weight and cost from the unrounded cubic yards.
 */
#include "core/calculations/volume_component.h"

#include "core/calculations/rounding.h"
#include "core/calculations/units.h"

namespace dovrin {

VolumeComponent make_volume_component(double volume_cf, double unit_weight_lb_per_cy) {
  const double volume_cy = units::cubic_yards_from_cubic_feet(volume_cf);
  // Weight comes from the unrounded cubic yards, not the rounded ones: 27 cf gives 1 cy, which at
  // 4000 lb per cy weighs 4000.00.
  return {rounding::to_4_decimals(volume_cf), rounding::to_4_decimals(volume_cy),
          rounding::to_2_decimals(volume_cy * unit_weight_lb_per_cy)};
}

RoundedTotals round_totals(double total_cf, double unit_weight_lb_per_cy, double price_per_cy) {
  const double total_cy = units::cubic_yards_from_cubic_feet(total_cf);
  return {rounding::to_4_decimals(total_cy), rounding::to_2_decimals(total_cy * unit_weight_lb_per_cy),
          rounding::to_2_decimals(price_per_cy * total_cy)};
}

void write_json(JsonWriter& out, const VolumeComponent& component) {
  out.begin_object();
  out.field("cf", component.cf);
  out.field("cy", component.cy);
  out.field("weight_lb", component.weight_lb);
  out.end_object();
}

}  // namespace dovrin
