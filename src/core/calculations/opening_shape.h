#pragma once

// The outline of a hole cut through a slab or a wall, in every engine: round or
// rectangular. A round hole in a wall is the ellipse of its width and height.

#include "core/calculations/units.h"

namespace dovrin {

enum class OpeningShape { round, rectangular };

// Plan area of a hole through a slab, `width_in` by `length_in`; a round hole is a
// circle, so both are its diameter.
inline double slab_opening_area_sq_in(OpeningShape shape, double width_in, double length_in) {
  if (shape == OpeningShape::rectangular) return width_in * length_in;
  return units::kPi * ((width_in / 2) * (length_in / 2));
}

// Face area of a hole through a flat wall. The factors are grouped as the figures have
// always been computed; regrouping them would move results in the last digit.
inline double flat_wall_opening_area_sq_in(OpeningShape shape, double width_in, double height_in) {
  if (shape == OpeningShape::rectangular) return width_in * height_in;
  return units::kPi * (width_in / 2) * (height_in / 2);
}

}  // namespace dovrin
