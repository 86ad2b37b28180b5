// Normalising joint library designs: older spellings, defaults by profile, forced values.

#include "core/calculations/joint_designs.h"

#include <gtest/gtest.h>

namespace dovrin {
namespace {

// Passed to normalize_joint_design as the id source, so any id it has to create comes out as
// "new-id".
std::string fixed_id() { return "new-id"; }

TEST(JointDesigns, FirstStartDesignsAreAlreadyNormal) {
  const std::vector<JointDesign> designs = first_start_joint_designs();
  ASSERT_EQ(designs.size(), 7u);
  for (const JointDesign& design : designs) {
    const Json stored = design;
    // Normalising an already normal stored design must give back the same record.
    EXPECT_EQ(Json(normalize_joint_design(stored, fixed_id)), stored) << design.name;
  }
  // In this record the flat profile, operation, position, height and width keys repeat the lower
  // half's values.
  const Json standard = designs[2];
  EXPECT_EQ(standard, Json::parse(R"({"id": "ecfe2ab0-3c42-4af9-ae6a-983cadccc994", "name": "Standard Joint",
    "use_for": "", "lower_profile": "v-notch-female", "lower_operation": "subtract",
    "lower_circumference_position": "mid", "lower_height_in": 2, "lower_width_in": 3,
    "upper_profile": "v-notch-male", "upper_operation": "add", "upper_circumference_position": "mid",
    "upper_height_in": 2, "upper_width_in": 3, "profile": "v-notch-female", "operation": "subtract",
    "circumference_position": "mid", "height_in": 2, "width_in": 3})"));
}

TEST(JointDesigns, NormalisesStoredDesigns) {
  struct Case {
    const char* what;
    const char* stored;
    const char* expected_lower;  // profile, operation, position, height, width
    const char* expected_upper;
  };
  // Example from the third case: lower_profile is null, so top_profile "bell" wins over profile
  // for the lower half, which takes height 1 from height_in; the upper half takes "tongue" from
  // profile and height 3 from upper_height_in.
  const Case cases[] = {
      {"empty record: tongue below, bell above with their defaults", "{}",
       R"(["tongue", "add", "inner-quarter", 0, 0])", R"(["bell", "add", "outer-quarter", 0, 0])"},
      {"older spellings",
       R"({"top_profile": "full-notch", "bottom_profile": "tg-female", "heightIn": 2, "widthIn": 1})",
       R"(["full-notch", "subtract", "inner", 2, 1])", R"(["tg-female", "subtract", "mid", 2, 1])"},
      {"newest spelling first, null counts as missing",
       R"({"lower_profile": null, "top_profile": "bell", "profile": "tongue", "upper_height_in": 3, "height_in": 1})",
       R"(["bell", "add", "outer-quarter", 1, 0])", R"(["tongue", "add", "inner-quarter", 3, 0])"},
      {"unknown profile reads as none, which forces no operation and no height",
       R"({"profile": "dovetail", "operation": "add", "height_in": 2, "width_in": 2})",
       R"(["none", "none", "mid", 0, 2])", R"(["none", "none", "mid", 0, 2])"},
      {"butt joints never add; full inner slab always adds",
       R"({"lower_profile": "butt-flat", "lower_operation": "subtract", "lower_height_in": 2,
           "upper_profile": "full-inner-slab", "upper_operation": "subtract", "upper_height_in": 2})",
       R"(["butt-flat", "none", "mid", 0, 0])", R"(["full-inner-slab", "add", "mid", 2, 0])"},
      {"unusable operation, position and lengths fall back",
       R"({"profile": "v-notch-male", "operation": "Add", "circumference_position": "outer",
           "height_in": -2, "lower_width_in": "3", "upper_width_in": true})",
       R"(["v-notch-male", "add", "mid", 0, 0])", R"(["v-notch-male", "add", "mid", 0, 0])"},
  };
  for (const Case& c : cases) {
    const JointDesign design = normalize_joint_design(Json::parse(c.stored), fixed_id);
    // Flattens a half into the same five-element order used by the expected strings.
    const auto half = [](const JointHalf& h) {
      return Json::array({h.profile, h.operation, h.circumference_position, h.height_in, h.width_in});
    };
    EXPECT_EQ(half(design.lower), Json::parse(c.expected_lower)) << c.what;
    EXPECT_EQ(half(design.upper), Json::parse(c.expected_upper)) << c.what;
  }
}

TEST(JointDesigns, TrimsTextsAndNamesNewDesigns) {
  const JointDesign kept = normalize_joint_design(
      Json::parse(R"({"id": " abc ", "name": "  Deep bell ", "useFor": " Manholes\u00a0"})"), fixed_id);
  EXPECT_EQ(kept.id, "abc");
  EXPECT_EQ(kept.name, "Deep bell");
  EXPECT_EQ(kept.use_for, "Manholes");
  // A blank id and a non-object record both take their id from the generator.
  EXPECT_EQ(normalize_joint_design(Json::parse(R"({"id": "   "})"), fixed_id).id, "new-id");
  EXPECT_EQ(normalize_joint_design(Json::array(), fixed_id).id, "new-id");

  const std::string random_id = new_joint_design_id();
  EXPECT_EQ(random_id.size(), 36u);
  // Two calls give different ids, so new_joint_design_id is not a fixed value.
  EXPECT_NE(random_id, new_joint_design_id());

  const Json written = normalize_joint_design(
      Json::parse(R"({"lower_profile": "tongue", "lower_height_in": 1, "lower_width_in": 2, "upper_height_in": 4})"),
      fixed_id);
  EXPECT_EQ(written.at("height_in"), 4);  // the larger half
  EXPECT_EQ(written.at("width_in"), 2);   // the lower half's
  EXPECT_EQ(written.at("profile"), "tongue");
}

}  // namespace
}  // namespace dovrin
