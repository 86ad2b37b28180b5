#pragma once

// Conversion constants of the volume engines; nowhere else spells these numbers.

namespace dovrin::units {

inline constexpr double kCubicInchesPerCubicFoot = 1728.0;
inline constexpr double kCubicFeetPerCubicYard = 27.0;
inline constexpr double kInchesPerFoot = 12.0;
// The plant's figure for US gallons per cubic foot: exactly 7.48.
inline constexpr double kGallonsPerCubicFoot = 7.48;
inline constexpr double kPi = 3.141592653589793;

inline constexpr double cubic_feet_from_cubic_inches(double cubic_in) { return cubic_in / kCubicInchesPerCubicFoot; }
inline constexpr double cubic_yards_from_cubic_feet(double cf) { return cf / kCubicFeetPerCubicYard; }

}  // namespace dovrin::units
