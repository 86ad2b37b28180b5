// Reading and validation of the custom engine's request: exact messages, order of checks,
// defaults and the normalised keyword readings.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calculations/custom_params.h"
#include "custom_test_support.h"
#include "engine_cases.h"

namespace dovrin {
namespace {

using testing::box_48_request;
using testing::call_calculate_custom;
using testing::patched_box_request;

// Each case in custom_request_errors.json is checked against the base box request. A request with
// several faults must report the one that validation checks first.
TEST(CustomRequest, RejectsWithTheFirstFailingCheck) {
  const CommandRegistry registry = testing::custom_registry();
  const Json base = box_48_request();
  const Json errors = testing::read_test_data("custom_request_errors.json");
  for (const Json& c : errors.at("cases")) testing::check_engine_case(registry, testing::kCustomCommand, base, c);
}

TEST(CustomRequest, ParamsMustBeAnObjectUnderItsName) {
  const CommandResult missing = testing::custom_registry().invoke_and_wait(testing::kCustomCommand, Json::object());
  EXPECT_EQ(missing.error_message(), "invalid args `params` for command `calculate_custom`: missing field `params`");
  // An array in place of the params object fails the type check while the arguments are read,
  // before any field is looked at.
  const CommandResult array = call_calculate_custom(Json::array());
  EXPECT_EQ(array.error_message(),
            "invalid args `params` for command `calculate_custom`: invalid type for `params`: expected an object, "
            "found array");
}

// JSON cannot carry NaN or infinity, but the record can come from elsewhere.
TEST(CustomRequest, NonFiniteNumbersAreNotValidNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const CustomStructureParams valid = read_custom_structure_params(box_48_request());
  // The unpatched base request passes, so each failure below comes from the single field changed.
  ASSERT_FALSE(validate_custom_structure_params(valid));

  CustomStructureParams length = valid;
  length.l_in = nan;
  EXPECT_EQ(validate_custom_structure_params(length), "inside length must be a valid number");

  CustomStructureParams riser = valid;
  // Risers are counted from 1 in messages. The first riser, 10 high, is valid, so the
  // minus-infinity height is reported as riser 2.
  riser.risers = {{10, 1}, {-inf, 1}};
  EXPECT_EQ(validate_custom_structure_params(riser), "riser 2 height must be a valid number");

  CustomStructureParams share = valid;
  // Only the share is infinite, and the message calls it the in-part percent of the first
  // rectangular wall opening.
  share.rect_wall_openings = {{12, 12, 1, {}, inf}};
  EXPECT_EQ(validate_custom_structure_params(share),
            "rectangular wall opening 1 in part percent must be a valid number");

  CustomStructureParams gap = valid;
  // resize adds one default gap, and only its lower joint's upper width is set to NaN; that is the
  // field the message names.
  gap.joint_gaps.resize(1);
  gap.joint_gaps[0].lower_joint.upper_width_in = nan;
  EXPECT_EQ(validate_custom_structure_params(gap), "joint gap 1 lower joint upper width must be a valid number");
}

TEST(CustomRequest, AcceptsZerosAndTheEdgesOfTheShare) {
  // Zero sizes, zero quantities, zero unit weight and shares of exactly 0 and 100 all pass. So do
  // an unknown part name and an unknown joint profile, which are not validation errors.
  const Json accepted[] = {
      Json{{"round_wall_openings",
            {{{"width_in", 12}, {"height_in", 12}, {"quantity", 1}, {"allocation_percent", 100}}}}},
      Json{{"rect_wall_openings", {{{"width_in", 0}, {"height_in", 12}, {"quantity", 0}, {"allocation_percent", 0}}}}},
      Json{{"base_quantity", 0}, {"top_quantity", 0}, {"wall_thickness_in", 0}, {"unit_weight", 0}},
      Json{{"rect_wall_openings", {{{"width_in", 1}, {"height_in", 1}, {"quantity", 1}, {"part", "nowhere"}}}}},
      Json{{"joint_gaps", {{{"upper_joint", {{"profile", "no such profile"}, {"mode", "add"}}}}}}},
  };
  for (const Json& patch : accepted) EXPECT_TRUE(call_calculate_custom(patched_box_request(patch)).is_ok()) << patch;
}

TEST(CustomRequest, MissingOptionalKeysTakeTheirDefaults) {
  const CustomStructureParams p = read_custom_structure_params(box_48_request());
  EXPECT_EQ(p.calculator_mode, CalculatorMode::custom_structure);
  EXPECT_EQ(p.base_quantity, 1);
  EXPECT_EQ(p.top_quantity, 1);
  // The capacity deduction defaults to 12 inches.
  EXPECT_EQ(p.capacity_deduction_in, 12);
  EXPECT_EQ(p.mono_top_height_in, 0);
  EXPECT_EQ(p.joint_height_basis, JointHeightBasis::outside);
  EXPECT_EQ(p.top_shape, TopShape::rectangular);
  EXPECT_EQ(p.joints.top.mode, JointMode::none);
  // When the bottom joint is not given, it applies to the base and risers but not to the top.
  EXPECT_TRUE(p.joints.bottom.apply_to_base);
  EXPECT_TRUE(p.joints.bottom.apply_to_risers);
  EXPECT_FALSE(p.joints.bottom.apply_to_top);

  const Json explicit_defaults =
      patched_box_request({{"base_quantity", 1}, {"top_quantity", 1}, {"capacity_deduction_in", 12}});
  // Writing the defaults out must give exactly the same answer as leaving them out.
  EXPECT_EQ(call_calculate_custom(box_48_request()).value(), call_calculate_custom(explicit_defaults).value());

  const CustomStructureParams opening = read_custom_structure_params(
      patched_box_request({{"rect_wall_openings", {{{"width_in", 1}, {"height_in", 2}, {"quantity", 3}}}}}));
  // An opening with no part named belongs to the base and takes a 100 percent share.
  EXPECT_EQ(opening.rect_wall_openings.at(0).part.piece, Piece::base);
  EXPECT_EQ(opening.rect_wall_openings.at(0).allocation_percent, 100);
}

TEST(CustomRequest, KeywordReadingsTrimAndFoldCase) {
  struct Case {
    const char* key;
    const char* text;
    bool weir, round_top, inside_basis;
  };
  // Keywords are matched after trimming whitespace and folding case, and the inside basis also
  // accepts inside-height and inside_height. A space in place of the hyphen, or any unknown word,
  // gives the default: custom-structure, rectangular and outside.
  const Case cases[] = {
      {"calculator_mode", "custom-structure", false, false, false},
      {"calculator_mode", "weir-walls", true, false, false},
      {"calculator_mode", "  WEIR-Walls\t", true, false, false},
      {"calculator_mode", "weir walls", false, false, false},
      {"calculator_mode", "tops", false, false, false},
      {"top_shape", "rectangular", false, false, false},
      {"top_shape", "round", false, true, false},
      {"top_shape", "ROUND", false, true, false},
      {"top_shape", " round ", false, true, false},
      {"top_shape", "circle", false, false, false},
      {"joint_height_basis", "outside", false, false, false},
      {"joint_height_basis", "inside", false, false, true},
      {"joint_height_basis", " Inside-Height", false, false, true},
      {"joint_height_basis", "INSIDE_HEIGHT\n", false, false, true},
      {"joint_height_basis", "inside height", false, false, false},
  };
  for (const Case& c : cases) {
    const CustomStructureParams p = read_custom_structure_params(patched_box_request({{c.key, c.text}}));
    EXPECT_EQ(is_weir_mode(p), c.weir) << c.text;
    EXPECT_EQ(has_round_top(p), c.round_top) << c.text;
    EXPECT_EQ(p.joint_height_basis == JointHeightBasis::inside, c.inside_basis) << c.text;
  }
}

}  // namespace
}  // namespace dovrin
