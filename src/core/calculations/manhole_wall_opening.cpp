/*
 * Estimates the concrete that one opening removes from a cylindrical wall by integrating with
 * Simpson's rule across the opening's chord. At each sample offset x, the opening's height there
 * is multiplied by the radial depth of the wall along a line parallel to the opening's axis. The
 * samples are weighted 1, 4, 2, …, 4, 1 and scaled by step/3.
 */
#include "core/calculations/manhole_wall_opening.h"

#include <cmath>

namespace dovrin {

namespace {

// Radial distance through the wall along a line parallel to the opening's axis, at
// offset x from its centre.
double wall_depth_in(double x_in, double inside_radius_in, double outside_radius_in) {
  // A line farther out than the inside radius does not cross the hollow, so it counts no depth.
  if (std::fabs(x_in) > inside_radius_in) return 0;
  const double x_squared = x_in * x_in;
  const double outer = std::sqrt(std::fmax(0.0, outside_radius_in * outside_radius_in - x_squared));
  const double inner = std::sqrt(std::fmax(0.0, inside_radius_in * inside_radius_in - x_squared));
  return std::fmax(0.0, outer - inner);
}

// A rectangle has its full height at every x. An ellipse's height at x is height·√(1−(x/a)²),
// where a is the half width; at x = a/2 that is about 0.866 of the height.
double opening_height_in(OpeningShape shape, double x_in, double half_width_in, double height_in) {
  if (shape == OpeningShape::rectangular) return height_in;
  const double ratio = x_in / half_width_in;
  return height_in * std::sqrt(std::fmax(0.0, 1 - ratio * ratio));
}

}  // namespace

double curved_wall_opening_in3(OpeningShape shape, double width_in, double height_in, double inside_radius_in,
                               double wall_thickness_in) {
  const double half_width_in = width_in / 2;
  if (width_in <= 0 || height_in <= 0 || wall_thickness_in <= 0 || inside_radius_in <= 0 || half_width_in <= 0) {
    return 0;
  }
  const double outside_radius_in = inside_radius_in + wall_thickness_in;
  // The chord is limited to the inside radius. With a width of 60 and an inside radius of 24, the
  // half chord is 24 and the step is 48/256 = 0.1875.
  const double half_chord_in = std::fmin(half_width_in, inside_radius_in);
  const double step_in = 2 * half_chord_in / kCurvedWallSimpsonIntervals;

  double weighted_sum = 0;
  for (int i = 0; i <= kCurvedWallSimpsonIntervals; ++i) {
    const double x_in = i * step_in - half_chord_in;
    const double integrand = opening_height_in(shape, x_in, half_width_in, height_in) *
                             wall_depth_in(x_in, inside_radius_in, outside_radius_in);
    const bool end_point = i == 0 || i == kCurvedWallSimpsonIntervals;
    // With an even interval count of 256, i = 255 is odd and takes weight 4, and the last point
    // takes 1, which is the Simpson pattern.
    weighted_sum += (end_point ? 1 : (i % 2 == 1 ? 4 : 2)) * integrand;
  }
  return step_in / 3 * weighted_sum;
}

}  // namespace dovrin
