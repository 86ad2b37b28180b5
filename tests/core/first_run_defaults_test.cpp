/*
 * Checks the built-in first-run data against fixed tables: the pipe catalog, the manhole sizes,
 * the opening presets and the two form-state snapshots. The pipe test rebuilds the expected pipe
 * list from listed_pipe_types, with one entry per type and size in table order. It compares each
 * catalog pipe with its id removed, then checks the ids separately by pattern and for uniqueness.
 * The other tests compare fields one by one against literal tables, so any change to the defaults
 * has to be copied into these tables as well.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/first_run_defaults.h"

namespace dovrin {
namespace {

// The catalog as the pipe table lists it: label, suffix, sizes in numeric order.
struct PipeType {
  // Compared with each catalog type's label, and also copied into every expected pipe as its
  // category.
  const char* label;
  // Copied unchanged into every expected pipe of this type.
  const char* suffix;
  std::vector<std::string> sizes;
};

// Built once on the first call and returned by reference, so every use reads the same table
// without rebuilding it.
const std::vector<PipeType>& listed_pipe_types() {
  static const std::vector<PipeType> types = {
      {"ADS HP", "HP", {"12", "15", "18", "24", "30", "36", "42", "48", "60"}},
      {"ADS Sanitite", "ADS Sanitite", {"24", "30", "36", "42", "48", "60"}},
      {"HDPE Dual Wall", "D-HDPE", {"4", "6", "8", "10", "12", "15", "18", "24", "30", "36", "42", "48", "60"}},
      {"HDPE Perforated", "P-HDPE", {"4", "6", "8", "10", "12", "15", "18", "24", "30", "36", "42", "48", "60"}},
      {"HDPE Single Wall", "S-HDPE", {"3", "4", "5", "6", "8", "10", "12", "15", "18", "24"}},
      {"Metal", "CMP", {"4", "6", "8", "10", "12", "15", "18", "21", "24", "27", "30", "36", "42", "48", "60", "72"}},
      {"Metal Arch",
       "A-CMP",
       {"9x12", "13x17", "15x21", "20x28", "24x35", "29x42", "31x40", "33x49", "36x46", "38x57", "41x53", "43x64",
        "46x60", "47x71", "51x66", "52x77", "55x73", "57x83", "59x81"}},
      {"RCP", "RCP", {"12", "15", "18", "24", "27", "30", "36", "42", "48", "54", "60", "66", "72", "78", "84"}},
      {"RCP Arch",
       "A-RCP",
       {"11x18", "13.5x22", "18x28.5", "22.5x36.25", "26.62x43.75", "31.31x51.12", "36x58.5", "40x65", "45x73"}},
      {"RCP Elliptical",
       "E-RCP",
       {"14x23", "19x30", "22x34", "24x38", "29x45", "34x53", "38x60", "43x68", "48x76", "58x91"}},
      {"RCP O-Ring", "O-RCP", {"12", "15", "18", "24", "30", "36", "42", "48", "54", "60", "72", "84"}},
  };
  return types;
}

TEST(FirstRunDefaults, PipeCatalogHoldsOnePipePerTypeAndSizeInTableOrder) {
  const Json catalog = builtin_pipe_catalog();
  EXPECT_EQ(catalog["catalogVersion"], 2);
  EXPECT_EQ(catalog["defaultType"], "RCP");
  EXPECT_EQ(catalog["defaultCategory"], "RCP");
  EXPECT_EQ(catalog["sizeUnit"], "inches");

  const auto& types = listed_pipe_types();
  // An assertion rather than an expectation, because the loop below indexes catalog types by the
  // listed count and must not run past a shorter catalog.
  ASSERT_EQ(catalog["types"].size(), types.size());
  Json expected_pipes = Json::array();
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(catalog["types"][i]["label"], types[i].label);
    EXPECT_EQ(catalog["types"][i]["sizes"], Json(types[i].sizes));
    for (const std::string& size : types[i].sizes) {
      // The expected pipe's category is the type's label, not its suffix; for example, the first
      // RCP Arch pipe is category "RCP Arch", size "11x18", suffix "A-RCP".
      expected_pipes.push_back({{"category", types[i].label}, {"size", size}, {"suffix", types[i].suffix}});
    }
  }
  // Guards the table itself: the eleven size lists hold 9+6+13+13+10+16+19+15+9+10+12 = 132 sizes.
  ASSERT_EQ(expected_pipes.size(), 132u);
  ASSERT_EQ(catalog["pipes"].size(), expected_pipes.size());

  const std::regex numbered("default-pipe-[1-9][0-9]*");
  // Coded ids are a prefix, eight lowercase letters or digits, a hyphen and six more; pipes may
  // only use the pipe-entry prefix and types only the pipe-type prefix.
  const std::regex coded("(pipe-entry|pipe-type)-[0-9a-z]{8}-[0-9a-z]{6}");
  std::set<std::string> ids;
  std::size_t numbered_count = 0;
  for (std::size_t i = 0; i < expected_pipes.size(); ++i) {
    Json pipe = catalog["pipes"][i];
    const std::string id = pipe["id"];
    // Removing the id lets the remaining fields be compared as one whole object with the table
    // entry.
    pipe.erase("id");
    EXPECT_EQ(pipe, expected_pipes[i]) << i;
    EXPECT_TRUE(std::regex_match(id, numbered) || (std::regex_match(id, coded) && id.starts_with("pipe-entry-"))) << id;
    numbered_count += id.starts_with("default-pipe-");
    ids.insert(id);
  }
  // Integer division makes this more than 66 of the 132 pipes.
  EXPECT_GT(numbered_count, expected_pipes.size() / 2);  // most are numbered
  for (const Json& type : catalog["types"]) {
    EXPECT_TRUE(std::regex_match(type["id"].get<std::string>(), coded) && type["id"].get<std::string>().starts_with("pipe-type-"));
    ids.insert(type["id"]);
  }
  // Pipes and types together give 143 ids, so a set of that size proves that no id repeats,
  // whether among the pipes, among the types, or between the two.
  EXPECT_EQ(ids.size(), 132u + 11u);
}

TEST(FirstRunDefaults, ManholeSizesAndOpeningPresets) {
  const Json sizes = builtin_manhole_sizes();
  struct Size {
    const char* id;
    const char* label;
    double diameter_in, wall_in, base_slab_in, base_extension_in, top_slab_in;
    const char* joint;
  };
  const Size expected[] = {
      {"default-48-inch", "48\" Manhole", 48, 5, 6, 0, 6, "39bf33ea-e94d-4995-9c94-2b76a35d2cef"},
      {"manhole-size-mqpjhc4u-ntkx4e", "48\" Manhole w/ Ext", 48, 5, 6, 6, 6, "39bf33ea-e94d-4995-9c94-2b76a35d2cef"},
      {"default-60-inch", "60\" Manhole", 60, 6, 8, 6, 8, "4452ca85-cbe1-4b19-a920-e3ef1535bfeb"},
      {"custom-72-manhole-mq4m9kqk", "72\" Manhole", 72, 7, 8, 6, 8, "2bbe7dc5-9803-4c28-a7dc-039bdede757b"},
      {"custom-96-manhole-mq4m7i3e", "96\" Manhole", 96, 9, 12, 12, 12, "afe07bd1-bb7e-4d3b-a3a6-3f1869ca863d"},
  };
  // An assertion, so that the loop below never indexes past the end of a shorter list.
  ASSERT_EQ(sizes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Json& size = sizes[i];
    const Size& want = expected[i];
    EXPECT_EQ(size["id"], want.id);
    EXPECT_EQ(size["label"], want.label);
    EXPECT_EQ(size["diameter_in"], want.diameter_in);
    EXPECT_EQ(size["wall_thickness_in"], want.wall_in);
    EXPECT_EQ(size["base_slab_thickness_in"], want.base_slab_in);
    EXPECT_EQ(size["base_extension_in"], want.base_extension_in);
    EXPECT_EQ(size["top_slab_thickness_in"], want.top_slab_in);
    // These three heights are zero for every built-in size.
    for (const char* key : {"base_wall_height_in", "top_extension_in", "mono_top_height_in"}) EXPECT_EQ(size[key], 0);
    // One joint design id fills all three joint fields of each size.
    for (const char* key : {"default_joint_design_id", "top_joint_design_id", "bottom_joint_design_id"}) {
      EXPECT_EQ(size[key], want.joint);
    }
    EXPECT_EQ(size["joint_height_basis"], "outside");
    EXPECT_EQ(size["top_joint_mode"], "add");
    EXPECT_EQ(size["bottom_joint_mode"], "add");
  }

  const Json presets = builtin_opening_presets();
  // Array comparison keeps order, so the round presets must stay in this order (48, 36, 60, 24)
  // and not be sorted by size.
  EXPECT_EQ(presets["round"], Json::parse(R"([{"label": "48\" round", "diameter_in": 48},
    {"label": "36\" round", "diameter_in": 36}, {"label": "60\" Round", "diameter_in": 60},
    {"label": "24\" Round", "diameter_in": 24}])"));
  EXPECT_EQ(presets["rect"].size(), 5u);
  // Only the fifth rectangular preset is checked in full; the other four are checked only by
  // count.
  EXPECT_EQ(presets["rect"][4], Json::parse(R"({"label": "27\" x 36\"", "width_in": 27, "length_in": 36})"));
  EXPECT_EQ(presets["wall_round"], Json::parse(R"([{"label": "30\" Round", "width_in": 30, "height_in": 30}])"));
  EXPECT_EQ(presets["wall_rect"],
            Json::parse(R"([{"label": "24\" x 24\" Rectangular", "width_in": 24, "height_in": 24}])"));
  // Each deleted list is matched exactly, including the empty ones, so an added entry fails the
  // test.
  EXPECT_EQ(presets["deleted_round"], Json::array());
  EXPECT_EQ(presets["deleted_rect"], Json({"39x46"}));
  EXPECT_EQ(presets["deleted_wall_round"], Json({"60x30"}));
  EXPECT_EQ(presets["deleted_wall_rect"], Json::array());
}

TEST(FirstRunDefaults, FormStateSnapshotsDifferWhereTheTableSays) {
  const Json custom = builtin_custom_form_state();
  const Json manhole = builtin_manhole_form_state();
  for (const Json* snapshot : {&custom, &manhole}) {
    EXPECT_EQ((*snapshot)["version"], 1);
    EXPECT_EQ((*snapshot)["joint_gap_selections"], Json::object());
    EXPECT_EQ((*snapshot)["breakdown"], Json::parse(R"({"top_expanded": false, "base_expanded": false,
      "risers_expanded": []})"));
    for (const char* table : {"risers", "round_openings", "rect_openings", "wall_round_openings", "wall_rect_openings"}) {
      // Each of the five row tables must hold exactly one row before row 0 is read.
      ASSERT_EQ((*snapshot)["rows"][table].size(), 1u) << table;
      // The group id is present as an empty string, not missing.
      EXPECT_EQ((*snapshot)["rows"][table][0]["wall_opening_group_id"], "");
    }
  }
  EXPECT_EQ(custom["saved_at"], "2026-07-03T15:26:13.629Z");
  EXPECT_EQ(manhole["saved_at"], "2026-07-03T15:27:25.293Z");

  struct Field {
    const char* id;
    Json custom;   // null: not in that snapshot
    Json manhole;
  };
  const Json value_4000 = {{"value", "4000"}};
  const Field fields[] = {
      {"unit-weight", value_4000, value_4000},
      {"tops-hole-rounding", {{"value", "0.5"}}, {{"value", "1"}}},
      {"top-joint-mode", {{"value", "none"}}, {{"value", "add"}}},
      {"base-height", {{"value", "5"}}, {{"value", "48"}}},
      {"coating-include-outside-top", {{"checked", false}}, {{"checked", true}}},
      {"subtract-top-opening-price", {{"checked", true}}, {{"checked", true}}},
      {"tops-size-preset", {{"value", ""}}, nullptr},
      {"manhole-size", nullptr, {{"value", "__special_manhole_size__"}}},
  };
  for (const Field& field : fields) {
    // value() falls back to a null Json when the field is absent, which is what the nullptr
    // entries in the table stand for.
    EXPECT_EQ(custom["fields"].value(field.id, Json()), field.custom) << field.id;
    EXPECT_EQ(manhole["fields"].value(field.id, Json()), field.manhole) << field.id;
  }
  // Both snapshots hold 56 fields, even though tops-size-preset appears only in custom and
  // manhole-size only in manhole, so each has one field the other lacks.
  EXPECT_EQ(custom["fields"].size(), 56u);
  EXPECT_EQ(manhole["fields"].size(), 56u);
  EXPECT_EQ(custom["rows"]["rect_openings"][0]["fields"]["top-hole-from-top"], Json({{"value", "30"}}));
  // The manhole snapshot's first rectangular opening row holds four fields; its contents are not
  // checked here.
  EXPECT_EQ(manhole["rows"]["rect_openings"][0]["fields"].size(), 4u);
}

}  // namespace
}  // namespace dovrin
