// Worked examples of the custom engine (tests/data/custom_engine_cases.json, each with
// its hand computation), the weir wall's equivalent wall and the riser listing limit.

#include <gtest/gtest.h>

#include "core/calculations/riser_listing.h"
#include "custom_test_support.h"
#include "engine_cases.h"

namespace dovrin {
namespace {

using testing::call_calculate_custom;
using testing::patched_box_request;

TEST(CustomEngine, WorkedExamples) {
  testing::check_engine_cases(testing::custom_registry(), testing::kCustomCommand, "custom_engine_cases.json");
}

TEST(CustomEngine, WeirRowCarriesTheEquivalentBoxWall) {
  const auto weir_rows = [](Json patch) {
    patch["calculator_mode"] = "weir-walls";
    return call_calculate_custom(patched_box_request(patch)).value().at("velmar_rows");
  };
  const double x = weir_rows({{"l_in", 120}, {"w_in", 48}, {"wall_thickness_in", 8}})[0].at("wall_thickness_in");
  // (sqrt(4*120*8 + 128^2) - 128) / 4 = (sqrt(20224) - 128) / 4
  EXPECT_NEAR(x, 3.5528, 5e-5);
  EXPECT_NEAR((120 + 2 * x) * (8 + 2 * x), 2 * 120 * 8, 1e-9);

  EXPECT_EQ(weir_rows({{"wall_thickness_in", 0}})[0].at("wall_thickness_in"), 0);
  EXPECT_TRUE(weir_rows({{"base_quantity", 0}}).empty());
}

// A whole quantity is listed piece by piece only while the request's listed pieces stay
// within the limit; a huge count answers at once with one record and the same totals.
TEST(CustomEngine, HugeRiserQuantitiesAreListedAsOneRecord) {
  const Json huge =
      call_calculate_custom(patched_box_request({{"risers", {{{"height_in", 48}, {"quantity", 1e12}}}}})).value();
  // One riser 1296*48/1728 = 36 cf; 1e12 of them.
  EXPECT_EQ(huge.at("/breakdown/riser_wall/cf"_json_pointer), 36e12);
  ASSERT_EQ(huge.at("/breakdown/riser_products"_json_pointer).size(), 1u);
  EXPECT_EQ(huge.at("/breakdown/riser_products/0/component/cf"_json_pointer), 36e12);
  ASSERT_EQ(huge.at("velmar_rows").size(), 3u);
  EXPECT_EQ(huge.at("/velmar_rows/1/quantity"_json_pointer), 1e12);
  EXPECT_EQ(huge.at("total_cf"), 36e12 + 61);

  struct Case {
    std::vector<double> quantities;
    std::size_t listed_records;
  };
  const Case cases[] = {
      {{kMaxListedRiserPieces}, kMaxListedRiserPieces},
      {{kMaxListedRiserPieces + 1.0}, 1},
      {{600, 600, 2}, 600 + 1 + 2},  // the second row would pass the limit
      {{2.5, 3}, 1 + 3},
  };
  for (const Case& c : cases) {
    std::vector<RiserInput> risers;
    for (double q : c.quantities) risers.push_back({10, q});
    std::size_t records = 0;
    for (const RiserListing& listing : list_riser_rows(risers)) {
      records += listing.one_record_for_row ? 1 : listing.single_pieces;
    }
    EXPECT_EQ(records, c.listed_records);
  }
}

}  // namespace
}  // namespace dovrin
