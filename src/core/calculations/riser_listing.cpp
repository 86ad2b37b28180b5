/*
 * Turns riser rows into listing records. Rows whose height or quantity is not above zero are
 * dropped, and each kept row is either counted out as single pieces or marked as one record. A
 * running count caps the single pieces of one call at kMaxListedRiserPieces.
 */
#include "core/calculations/riser_listing.h"

#include <cmath>
#include <limits>

namespace dovrin {

namespace {

// Whole means within double epsilon of its truncation: 3.0 is whole, 2.5 is not.
bool is_whole(double quantity) {
  return std::abs(quantity - std::trunc(quantity)) < std::numeric_limits<double>::epsilon();
}

}  // namespace

std::vector<RiserListing> list_riser_rows(const std::vector<RiserInput>& risers) {
  std::vector<RiserListing> listings;
  std::uint64_t listed_pieces = 0;
  for (const RiserInput& riser : risers) {
    // Written as a negation so that a NaN height or quantity is also dropped, since every
    // comparison with NaN is false.
    if (!(riser.height_in > 0 && riser.quantity > 0)) continue;
    // Cannot go below zero, because listed_pieces only grows by counts that fit in `room`; with
    // 998 pieces listed, a row of 3 finds room 2 and becomes one record.
    const double room = static_cast<double>(kMaxListedRiserPieces - listed_pieces);
    if (is_whole(riser.quantity) && riser.quantity <= room) {
      const auto pieces = static_cast<std::uint64_t>(riser.quantity);
      listed_pieces += pieces;
      // The record points into `risers`, so the listings are only usable while that vector is
      // unchanged.
      listings.push_back({&riser, false, pieces});
    } else {
      listings.push_back({&riser, true, 0});
    }
  }
  return listings;
}

}  // namespace dovrin
