#pragma once

// Warnings that the custom and the manhole engines both give, so the two always word
// an overdrawn deduction alike.

#include <string_view>

namespace dovrin::warning {

inline constexpr std::string_view kTopOpeningsExceedTopSlab =
    "Top openings remove more volume than the top slab contains.";
inline constexpr std::string_view kBaseWallOpeningsExceedBaseWalls =
    "Base wall openings remove more volume than the base walls contain.";
inline constexpr std::string_view kRiserWallOpeningsExceedRiserWalls =
    "Riser wall openings remove more volume than the riser walls contain.";

}  // namespace dovrin::warning
