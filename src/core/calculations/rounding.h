#pragma once

#include <cmath>

namespace dovrin::rounding {

// Half away from zero at a fixed number of decimals: round(x * 10^d) / 10^d.
inline double to_4_decimals(double x) { return std::round(x * 10000.0) / 10000.0; }
inline double to_2_decimals(double x) { return std::round(x * 100.0) / 100.0; }
inline double to_whole(double x) { return std::round(x); }

}  // namespace dovrin::rounding
