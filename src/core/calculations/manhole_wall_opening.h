#pragma once

#include "core/calculations/opening_shape.h"

namespace dovrin {

// Number of Simpson intervals across an opening's chord; estimates have always been made
// with this count, so a finer integral would change quoted figures.
inline constexpr int kCurvedWallSimpsonIntervals = 256;

// Concrete in cubic inches that one opening of the given width and height removes from a
// cylindrical wall, integrated across its chord, which is limited to the inside diameter.
// A round opening is an ellipse of that width and height.
double curved_wall_opening_in3(OpeningShape shape, double width_in, double height_in, double inside_radius_in,
                               double wall_thickness_in);

}  // namespace dovrin
