#pragma once

// Plan areas of the custom structure, in square inches.

#include "core/calculations/custom_params.h"
#include "core/calculations/units.h"

namespace dovrin {

inline double circle_area_sq_in(double diameter_in) {
  const double radius_in = diameter_in / 2;
  return units::kPi * (radius_in * radius_in);
}

// The four walls' plan area, (L + 2t)(W + 2t) - L·W, in the form (4t + 2W + 2L) × t.
inline double wall_plan_area_sq_in(const CustomStructureParams& params) {
  const double t = params.wall_thickness_in;
  return (4 * t + 2 * params.w_in + 2 * params.l_in) * t;
}

// Outside size of a slab reaching `extension_in` beyond the walls' outside faces.
inline double slab_outside_length_in(const CustomStructureParams& params, double extension_in) {
  return params.l_in + 2 * params.wall_thickness_in + 2 * extension_in;
}
inline double slab_outside_width_in(const CustomStructureParams& params, double extension_in) {
  return params.w_in + 2 * params.wall_thickness_in + 2 * extension_in;
}

}  // namespace dovrin
