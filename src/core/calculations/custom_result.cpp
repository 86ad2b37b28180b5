/*
 * Turns the unrounded volumes from `compute_custom_structure` into the answer record and writes it
 * as JSON. `assemble_custom_result` rounds only the totals through `round_totals`. It wraps every
 * other volume with the unit weight through `make_volume_component`, rebuilds the riser products
 * from the request, and attaches the production-entry rows. It takes the volumes by value so it
 * can move out the joint adjustment rows and the warnings. Each `write_json` overload emits one
 * struct in field order, and nested records go through their own overloads.
 */
#include "core/calculations/custom_result.h"

#include <utility>

#include "core/calculations/custom_geometry.h"
#include "core/calculations/riser_listing.h"
#include "core/calculations/rounding.h"
#include "core/calculations/units.h"

namespace dovrin {

// Each riser product's volume is the wall plan area times the riser height, converted to cubic
// feet: 1000 sq in × 24 in = 24000 cubic in ≈ 13.89 cf. Products follow the order of
// `list_riser_rows`.
std::vector<RiserProduct> custom_riser_products(const CustomStructureParams& params) {
  const double wall_area_sq_in = wall_plan_area_sq_in(params);
  std::vector<RiserProduct> products;
  for (const RiserListing& listing : list_riser_rows(params.risers)) {
    const double height_in = listing.row->height_in;
    const double piece_cf = units::cubic_feet_from_cubic_inches(wall_area_sq_in * height_in);
    // A whole-row listing gives one product for quantity × the piece volume; otherwise
    // `single_pieces` copies each carry one piece's volume. The volume uses the unrounded height,
    // and only the shown height is rounded.
    if (listing.one_record_for_row) {
      products.push_back({rounding::to_2_decimals(height_in),
                          make_volume_component(listing.row->quantity * piece_cf, params.unit_weight)});
    } else {
      products.insert(products.end(), listing.single_pieces,
                      {rounding::to_2_decimals(height_in), make_volume_component(piece_cf, params.unit_weight)});
    }
  }
  return products;
}

CustomStructureResult assemble_custom_result(const CustomStructureParams& params, CustomStructureVolumes v) {
  const double u = params.unit_weight;
  const auto component = [u](double volume_cf) { return make_volume_component(volume_cf, u); };
  // `total_cf` stays unrounded, while cubic yards, weight and cost come rounded from
  // `round_totals`.
  const RoundedTotals totals = round_totals(v.total_cf, u, params.price_per_cy);

  CustomStructureResult result;
  result.total_cf = v.total_cf;
  result.total_cy = totals.cy;
  result.total_weight_lb = totals.weight_lb;
  result.total_cost = totals.cost;
  // Both capacities are already whole gallons from `compute_custom_structure`.
  result.base_volume_gallons_minus_one_ft = v.reduced_capacity_gal;
  result.inside_volume_gallons = v.full_capacity_gal;

  CustomStructureBreakdown& b = result.breakdown;
  b.base_wall = component(v.base_wall_cf);
  b.base_wall_openings = component(v.base_wall_openings_cf);
  b.riser_wall = component(v.riser_wall_cf);
  b.riser_wall_openings = component(v.riser_wall_openings_cf);
  // These are recomputed from the request, so they hold the plain wall volume per piece with no
  // wall openings or joint amounts taken out.
  b.riser_products = custom_riser_products(params);
  b.base_slab = component(v.base_slab_cf);
  b.top_slab_gross = component(v.top_slab_gross_cf);
  b.mono_top_wall = component(v.mono_top_wall_cf);
  b.round_top_openings = component(v.round_top_openings_cf);
  b.rectangular_top_openings = component(v.rectangular_top_openings_cf);
  b.top_wall_openings = component(v.top_wall_openings_cf);
  b.joint_additions = component(v.joint_additions_cf);
  b.joint_deductions = component(v.joint_deductions_cf);
  // Moving is possible because `v` is this function's own copy; its rows and warnings are not read
  // afterwards.
  b.joint_adjustments = std::move(v.joint_adjustments);
  b.base_and_risers_total = component(v.base_and_risers_total_cf);
  b.top_total = component(v.top_total_cf);

  // The production rows depend on the request alone, not on the computed volumes.
  result.velmar_rows = custom_production_rows(params);
  result.warnings = std::move(v.warnings);
  return result;
}

void write_json(JsonWriter& out, const RiserProduct& product) {
  out.begin_object();
  out.field("height_in", product.height_in);
  out.field("component", product.component);
  out.end_object();
}

void write_json(JsonWriter& out, const CustomStructureBreakdown& b) {
  out.begin_object();
  out.field("base_wall", b.base_wall);
  out.field("base_wall_openings", b.base_wall_openings);
  out.field("riser_wall", b.riser_wall);
  out.field("riser_wall_openings", b.riser_wall_openings);
  out.field("riser_products", b.riser_products);
  out.field("base_slab", b.base_slab);
  out.field("top_slab_gross", b.top_slab_gross);
  out.field("mono_top_wall", b.mono_top_wall);
  out.field("round_top_openings", b.round_top_openings);
  out.field("rectangular_top_openings", b.rectangular_top_openings);
  out.field("top_wall_openings", b.top_wall_openings);
  out.field("joint_additions", b.joint_additions);
  out.field("joint_deductions", b.joint_deductions);
  out.field("joint_adjustments", b.joint_adjustments);
  out.field("base_and_risers_total", b.base_and_risers_total);
  out.field("top_total", b.top_total);
  out.end_object();
}

// The nested breakdown, production rows and warnings are written through their own overloads
// inside this object.
void write_json(JsonWriter& out, const CustomStructureResult& result) {
  out.begin_object();
  out.field("total_cf", result.total_cf);
  out.field("total_cy", result.total_cy);
  out.field("total_weight_lb", result.total_weight_lb);
  out.field("total_cost", result.total_cost);
  out.field("base_volume_gallons_minus_one_ft", result.base_volume_gallons_minus_one_ft);
  out.field("inside_volume_gallons", result.inside_volume_gallons);
  out.field("breakdown", result.breakdown);
  out.field("velmar_rows", result.velmar_rows);
  out.field("warnings", result.warnings);
  out.end_object();
}

}  // namespace dovrin
