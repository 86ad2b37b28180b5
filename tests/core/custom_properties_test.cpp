// Properties of the custom engine over many generated structures: the total is the signed
// sum of its parts, and the answer does not depend on the key order of the request.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/calculations/custom_structure.h"
#include "custom_test_support.h"

namespace dovrin {
namespace {

// Builds random calculate_custom requests on top of box_48_request, drawing sizes, quantities,
// shapes, modes, openings and joints. A fixed seed gives the same sequence of requests on every
// run with a given standard library.
class RequestGenerator {
 public:
  explicit RequestGenerator(unsigned seed) : random_(seed) {}

  Json next() {
    Json request = testing::box_48_request();
    request["l_in"] = length(1, 200);
    request["w_in"] = length(1, 200);
    request["wall_thickness_in"] = length(0, 12);
    request["base_extension_in"] = length(0, 6);
    request["top_extension_in"] = length(0, 6);
    // pick(2) is 1 half the time, giving a mono top height of exactly zero rather than only small
    // random heights.
    request["mono_top_height_in"] = pick(2) ? 0.0 : length(0, 24);
    // Draws 0, 1 or 2 bases, so zero bases is exercised.
    request["base_quantity"] = static_cast<double>(pick(3));
    request["top_quantity"] = length(0, 3);
    request["top_shape"] = pick(2) ? "round" : "rectangular";
    request["joint_height_basis"] = pick(2) ? "inside" : "outside";
    // pick(5) is nonzero four times in five, so about one request in five uses weir-walls mode.
    request["calculator_mode"] = pick(5) ? "custom-structure" : "weir-walls";
    for (int i = 0, n = pick(4); i < n; ++i)
      request["risers"].push_back({{"height_in", length(0, 60)}, {"quantity", length(0, 4)}});
    for (int i = 0, n = pick(3); i < n; ++i)
      request["round_top_openings"].push_back({{"diameter_in", length(0, 40)}, {"quantity", 1}});
    for (int i = 0, n = pick(3); i < n; ++i) {
      request["rect_top_openings"].push_back(
          {{"width_in", length(0, 40)}, {"length_in", length(0, 40)}, {"quantity", 2}});
    }
    for (const char* group : {"round_wall_openings", "rect_wall_openings"}) {
      for (int i = 0, n = pick(3); i < n; ++i) {
        request[group].push_back({{"width_in", length(0, 30)},
                                  {"height_in", length(0, 30)},
                                  {"quantity", 1},
                                  {"part", kParts[pick(4)]},
                                  {"allocation_percent", length(0, 100)}});
      }
    }
    // Half the requests use a top and bottom joint pair and the other half a list of zero to two
    // joint gaps between drawn parts, so both forms of joint input are covered.
    if (pick(2)) {
      request["joints"] = {{"top", joint()}, {"bottom", joint()}};
    } else {
      for (int i = 0, n = pick(3); i < n; ++i) {
        request["joint_gaps"].push_back({{"upper_part", kParts[pick(4)]},
                                         {"lower_part", kParts[pick(4)]},
                                         {"upper_joint", joint()},
                                         {"lower_joint", joint()}});
      }
    }
    return request;
  }

 private:
  static constexpr const char* kParts[] = {"base", "riser-0", "top", "Mono Top"};
  // The empty profile and variant spellings such as outer_1_4 are drawn alongside the usual words;
  // the properties below must hold whatever the engine reads them as.
  static constexpr const char* kProfiles[] = {"", "bell", "tongue", "v-notch-male", "full-inner-slab", "full-notch"};
  static constexpr const char* kPositions[] = {"mid", "inner", "outer", "inner-quarter", "outer_1_4"};
  static constexpr const char* kModes[] = {"none", "add", "subtract"};

  Json joint() {
    return {{"profile", kProfiles[pick(6)]},
            {"mode", kModes[pick(3)]},
            {"circumference_position", kPositions[pick(5)]},
            {"height_in", length(0, 4)},
            {"width_in", length(0, 8)}};
  }
  // All draws share one engine, so changing the order or number of draws in next() changes every
  // request after it.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // uniform_real_distribution draws from the half-open range, so a length can equal low but not
  // high.
  double length(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

  std::mt19937 random_;
};

TEST(CustomProperties, TotalIsTheSignedSumOfItsParts) {
  RequestGenerator generator(20260718);
  for (int i = 0; i < 300; ++i) {
    const Json request = generator.next();
    const CustomStructureVolumes v = compute_custom_structure(read_custom_structure_params(request));
    // Openings and joint deductions subtract and every other part adds; the result must reproduce
    // total_cf.
    const double parts_cf = v.base_wall_cf + v.riser_wall_cf + v.base_slab_cf + v.top_slab_gross_cf +
                            v.mono_top_wall_cf - v.round_top_openings_cf - v.rectangular_top_openings_cf -
                            v.base_wall_openings_cf - v.riser_wall_openings_cf - v.top_wall_openings_cf +
                            v.joint_additions_cf - v.joint_deductions_cf;
    const double magnitude_cf = v.base_wall_cf + v.riser_wall_cf + v.base_slab_cf + v.top_slab_gross_cf +
                                v.mono_top_wall_cf + v.round_top_openings_cf + v.rectangular_top_openings_cf +
                                v.base_wall_openings_cf + v.riser_wall_openings_cf + v.top_wall_openings_cf +
                                v.joint_additions_cf + v.joint_deductions_cf;
    // The tolerance grows with the unsigned sum of the parts, because rounding error follows the
    // size of the terms, not a total that may cancel. For example, parts summing to 1000 cf allow
    // about 1e-9 cf.
    EXPECT_NEAR(v.total_cf, parts_cf, 1e-12 * (1 + magnitude_cf)) << request;
  }
}

TEST(CustomProperties, KeyOrderOfTheRequestDoesNotMatter) {
  RequestGenerator generator(7);
  for (int i = 0; i < 100; ++i) {
    const Json request = generator.next();
    const CommandResult as_sent = testing::call_calculate_custom(request);
    // The same request with its keys reversed must give a byte-identical dump of the answer.
    const CommandResult reversed = testing::call_calculate_custom(testing::with_reversed_keys(request));
    ASSERT_TRUE(as_sent.is_ok()) << as_sent.error_message();
    EXPECT_EQ(as_sent.value().dump(), reversed.value().dump());
  }
}

}  // namespace
}  // namespace dovrin
