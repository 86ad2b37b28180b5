/*
 * Tests the manhole concrete command "calculate_manhole_cy" five ways: the shared JSON cases in
 * manhole_cases.json, the parameter reader and validator called directly, the curved-wall opening
 * integral on its own, the command registry with reordered keys and very large quantities, and the
 * command-line runner. Each engine test starts from the "base" request in the data file and
 * changes only what it checks, so a failure points at that change. Each registry holds only the
 * manhole command, so invoke_and_wait and the case checker can reach nothing else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cli_runner.h"
#include "core/calculations/manhole_calculator.h"
#include "core/calculations/manhole_wall_opening.h"
#include "core/calculations/units.h"
#include "engine_cases.h"

namespace dovrin {
namespace {

constexpr const char* kCommand = "calculate_manhole_cy";

// Built anew for each test, with only the manhole command registered.
CommandRegistry manhole_registry() {
  CommandRegistry registry;
  register_manhole_engine_command(registry);
  return registry;
}

// Rereads the file on each call, so every caller gets its own copy to change.
Json base_request() { return testing::read_test_data("manhole_cases.json").at("base"); }

// The cases themselves live in manhole_cases.json; this test only hands them to the shared checker
// for kCommand.
TEST(ManholeEngine, WorkedExamplesValidationOrderAndReadingErrors) {
  testing::check_engine_cases(manhole_registry(), kCommand, "manhole_cases.json");
}

// NaN fails every ordered comparison, so a check such as "x > 0" rejects it. The expected messages
// show that the wording depends on the field: diameter and unit weight report any non-finite value
// with their "greater than zero" message, while the other fields say "must be a valid number".
TEST(ManholeEngine, NumbersThatAreNotFiniteAreInvalid) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    // Breaks exactly one value in an otherwise valid parameter set.
    std::function<void(ManholeParams&)> spoil;
    const char* message;
  };
  // In the joint-gap case, the comma operator first creates one default gap and only then writes
  // its upper joint width, so index 0 exists before it is used. List positions in the messages
  // count from 1.
  const Case cases[] = {
      {[&](ManholeParams& p) { p.inside_diameter_in = nan; }, "inside diameter must be greater than zero"},
      {[&](ManholeParams& p) { p.inside_diameter_in = inf; }, "inside diameter must be greater than zero"},
      {[&](ManholeParams& p) { p.wall_thickness_in = nan; }, "wall thickness must be a valid number"},
      {[&](ManholeParams& p) { p.price_per_cy = -inf; }, "price per cubic yard must be a valid number"},
      {[&](ManholeParams& p) { p.unit_weight = inf; }, "unit weight must be greater than zero"},
      {[&](ManholeParams& p) { p.top_openings = {{nan, 1}}; }, "round top opening 1 diameter must be a valid number"},
      {[&](ManholeParams& p) { p.wall_round_openings = {{10, 10, 1, {}, inf}}; },
       "round wall opening 1 in part percent must be a valid number"},
      {[&](ManholeParams& p) { p.joint_gaps = {{}}, p.joint_gaps[0].upper_joint.width_in = nan; },
       "joint gap 1 upper joint width must be a valid number"},
  };
  for (const Case& c : cases) {
    // Reread for every case, so one broken field never carries over into the next case.
    ManholeParams params = read_manhole_params(base_request());
    c.spoil(params);
    // The validator returns no value on success and otherwise one message, which here must name
    // the single broken field.
    EXPECT_EQ(validate_manhole_params(params), std::optional<std::string>(c.message));
  }
}

TEST(ManholeWallOpening, IsSimpsonsRuleWith256Intervals) {
  // Expected values: the 257-point Simpson sum of the formula, evaluated independently
  // in double precision. A fine integral differs in the fourth decimal of cubic feet
  // (wide rectangle 2.1230, wide ellipse 3.0710).
  struct Case {
    OpeningShape shape;
    double width_in, height_in, inside_radius_in, wall_in, expected_cf;
  };
  // The last three rows show that zero width, zero height or zero wall thickness each give exactly
  // zero volume.
  const Case cases[] = {
      {OpeningShape::rectangular, 24, 12, 24, 5, 0.8651771560522826},
      {OpeningShape::rectangular, 100, 12, 24, 5, 2.1236530028082563},
      {OpeningShape::round, 24, 24, 24, 5, 1.3456982466772365},
      {OpeningShape::round, 48, 24, 24, 5, 3.0701428742261885},
      {OpeningShape::rectangular, 0, 12, 24, 5, 0},
      {OpeningShape::round, 24, 0, 24, 5, 0},
      {OpeningShape::rectangular, 24, 12, 24, 0, 0},
  };
  for (const Case& c : cases) {
    const double cf = units::cubic_feet_from_cubic_inches(
        curved_wall_opening_in3(c.shape, c.width_in, c.height_in, c.inside_radius_in, c.wall_in));
    // The tolerance is far tighter than the fourth-decimal gap to a fine integral, so this pins
    // the 256-interval rule itself, not only the integral's value.
    EXPECT_NEAR(cf, c.expected_cf, 1e-12) << c.width_in << " x " << c.height_in;
  }
}

TEST(ManholeWallOpening, NeverDeductsMoreThanTheRingOfWallItCrosses) {
  for (double diameter_in : {12.0, 48.0, 96.0, 144.0}) {
    for (double wall_in : {0.5, 5.0, 12.0}) {
      const double r = diameter_in / 2;
      // The wall ring's plan area is pi((r+t)^2 - r^2); for D 48 and t 5 this is pi*265, about
      // 832.5 in^2.
      const double ring_area_in2 = units::kPi * ((r + wall_in) * (r + wall_in) - r * r);
      // The widths run up to three diameters, wider than the manhole itself, so the cap must hold
      // even when the opening's width is more than the wall can take.
      for (double width_in : {1.0, diameter_in / 2, diameter_in, 3 * diameter_in}) {
        for (double height_in : {1.0, 24.0, 200.0}) {
          for (OpeningShape shape : {OpeningShape::round, OpeningShape::rectangular}) {
            const double removed_in3 = curved_wall_opening_in3(shape, width_in, height_in, r, wall_in);
            EXPECT_GT(removed_in3, 0);
            // A prism with the ring's area and the opening's height holds the whole stretch of
            // wall the opening crosses, so no deduction may exceed it.
            EXPECT_LE(removed_in3, ring_area_in2 * height_in)
                << "D " << diameter_in << " t " << wall_in << " width " << width_in << " height " << height_in;
          }
        }
      }
    }
  }
}

TEST(ManholeEngine, AnswersDoNotDependOnKeyOrder) {
  Json full = base_request();
  // One request that fills every kind of list row, so the reading of each row is exercised under
  // both key orders.
  full.update(Json::parse(R"({
    "risers": [{"height_in": 48, "quantity": 1}, {"height_in": 24, "quantity": 2}],
    "top_slab_thickness_in": 8, "top_extension_in": 3, "capacity_deduction_in": 12,
    "top_openings": [{"diameter_in": 24, "quantity": 1}],
    "wall_round_openings": [
      {"width_in": 30, "height_in": 30, "quantity": 1, "part": "riser-1", "allocation_percent": 70}],
    "wall_rect_openings": [{"width_in": 60, "height_in": 12, "quantity": 2, "part": "riser"}],
    "joint_gaps": [{"upper_part": "riser-0", "lower_part": "base",
      "upper_joint": {"profile": "bell", "mode": "add", "height_in": 2.5, "circumference_position": "outer-quarter"},
      "lower_joint": {"profile": "tongue", "mode": "add", "height_in": 2.5, "circumference_position": "inner-quarter"}}]
  })"));
  Json missing_two = base_request();
  missing_two.erase("price_per_cy");
  missing_two.erase("unit_weight");
  // Two invalid rows: if reversed keys changed the reading order, a different one of the two
  // errors could be reported first.
  Json two_failures = full;
  two_failures["top_openings"][0]["quantity"] = -1;
  two_failures["joint_gaps"][0]["upper_joint"]["width_in"] = -1;

  const CommandRegistry registry = manhole_registry();
  for (const Json& request : {full, missing_two, two_failures}) {
    const CommandResult as_sent = registry.invoke_and_wait(kCommand, Json{{"params", request}});
    const CommandResult reversed =
        registry.invoke_and_wait(kCommand, Json{{"params", testing::with_reversed_keys(request)}});
    // Both orders must succeed, or both must fail.
    ASSERT_EQ(as_sent.is_ok(), reversed.is_ok());
    if (as_sent.is_ok()) {
      // Comparing the dumps also checks the order of the answer's members, not only their values.
      EXPECT_EQ(as_sent.value().dump(), reversed.value().dump());
    } else {
      EXPECT_EQ(as_sent.error_message(), reversed.error_message());
    }
  }
}

TEST(ManholeEngine, HugeRiserQuantitiesAnswerAtOnceWithCorrectTotals) {
  const CommandRegistry registry = manhole_registry();
  // 29 is the inside radius 24 plus the wall 5.
  const double ring_area_in2 = units::kPi * (29 * 29 - 24 * 24);  // D = 48, t = 5
  // There are 1728 in^3 in one ft^3.
  const double riser_48_cf = ring_area_in2 * 48 / 1728;

  // 1e12 pieces would never finish one by one: one product carries the whole row.
  Json huge = base_request();
  huge["risers"] = Json::parse(R"([{"height_in": 48, "quantity": 1e12}])");
  const CommandResult one_row = registry.invoke_and_wait(kCommand, Json{{"params", huge}});
  ASSERT_TRUE(one_row.is_ok()) << one_row.error_message();
  const Json& products = one_row.value()["breakdown"]["riser_products"];
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0]["quantity"], 1e12);
  EXPECT_NEAR(products[0]["component"]["cf"].get<double>(), 1e12 * riser_48_cf, 1e-9 * 1e12 * riser_48_cf);
  // With a single riser row, that row's product is the whole riser wall total.
  EXPECT_EQ(one_row.value()["breakdown"]["riser_wall"], products[0]["component"]);

  // Past 1000 listed pieces a row becomes one product; piece numbers still count every
  // piece, so "riser-700" lands in the second row and "riser-1200" in the third.
  Json mixed = base_request();
  // Pieces number from zero: the first row is pieces 0 to 599, listed one by one at indices 0 to
  // 599. The second row (600 to 1199) would take the count past 1000, so it becomes the single
  // product at index 600. The 24-inch piece 1200 is index 601.
  mixed["risers"] = Json::parse(
      R"([{"height_in": 48, "quantity": 600}, {"height_in": 48, "quantity": 600}, {"height_in": 24, "quantity": 1}])");
  mixed["wall_rect_openings"] = Json::parse(R"([
    {"width_in": 24, "height_in": 12, "quantity": 1, "part": "riser-700"},
    {"width_in": 24, "height_in": 12, "quantity": 1, "part": "riser-1200"}])");
  const CommandResult listed = registry.invoke_and_wait(kCommand, Json{{"params", mixed}});
  ASSERT_TRUE(listed.is_ok()) << listed.error_message();
  const Json& breakdown = listed.value()["breakdown"];
  ASSERT_EQ(breakdown["riser_products"].size(), 602u);
  EXPECT_EQ(breakdown["riser_products"][599]["quantity"], 1);
  EXPECT_EQ(breakdown["riser_products"][600]["quantity"], 600);
  // Exact equality works because the answer is rounded to four decimals, as the opening's 0.8652
  // against the integral's 0.86517... shows.
  EXPECT_EQ(breakdown["riser_products"][600]["component"]["cf"], 13875.3676);  // 600 * pi*265*48/1728
  EXPECT_EQ(breakdown["riser_products"][601]["height_in"], 24);
  const Json& openings = breakdown["riser_wall_opening_products"];
  ASSERT_EQ(openings.size(), 602u);
  // The last piece listed from the first row carries no opening, so its deduction is zero.
  EXPECT_EQ(openings[599]["cf"], 0);
  EXPECT_EQ(openings[600]["cf"], 0.8652);  // a 24 x 12 opening, see the data cases
  EXPECT_EQ(openings[601]["cf"], 0.8652);
  // The total spans all 1201 pieces, 1200 at 48 inches and one at 24.
  EXPECT_EQ(breakdown["riser_wall"]["cf"], 27762.2979);  // pi*265*(1200*48 + 24)/1728
}

TEST(ManholeEngine, AnswersThroughTheCli) {
  Json request = base_request();
  // The runner gets the command name and the request as JSON text, as on a real command line.
  const auto run = testing::run_cli({kCommand, Json{{"params", request}}.dump()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const Json answer = Json::parse(run.out);
  // Exact comparisons again rely on the rounding in the answer.
  EXPECT_EQ(answer["total_cy"], 1.3514);
  EXPECT_EQ(answer["inside_volume_gallons"], 376);

  // Zero fails the unit weight check, so the runner must exit with 1 and print the same message,
  // newline included, on stderr.
  request["unit_weight"] = 0;
  const auto refused = testing::run_cli({kCommand, Json{{"params", request}}.dump()});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "unit weight must be greater than zero\n");
}

}  // namespace
}  // namespace dovrin
