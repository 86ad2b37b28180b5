#pragma once

// How riser rows are listed piece by piece in the custom result (riser products and
// production-entry rows).

#include <cstdint>
#include <vector>

#include "core/calculations/custom_params.h"

namespace dovrin {

// Whole quantities are listed as single pieces only up to this many pieces per request;
// past it a row becomes one record carrying its whole quantity, so that a quantity
// such as 1e12 cannot make the answer endless.
inline constexpr std::uint64_t kMaxListedRiserPieces = 1000;

struct RiserListing {
  const RiserInput* row = nullptr;
  // One record carrying the row's whole quantity (a fractional quantity, or one past
  // the piece limit) instead of `single_pieces` records of one piece each.
  bool one_record_for_row = false;
  std::uint64_t single_pieces = 0;
};

// The rows with height and quantity above zero, in request order.
std::vector<RiserListing> list_riser_rows(const std::vector<RiserInput>& risers);

}  // namespace dovrin
