/*
 * Tests the six JSON stores, each kept as one file in the data folder. They are reached through
 * cmd_load_<key> and cmd_save_<key>, and also through load_store and save_store directly, the
 * first-run defaults command and the startup cleanup of temporaries that interrupted saves leave
 * behind. store_cases() pairs each key with the label its error messages use and with the value a
 * load answers when no usable file exists. Each test uses its own TempDir, so the files it checks
 * are only those that the test and the commands wrote.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/atomic_file.h"
#include "core/first_run_defaults.h"
#include "core/stores.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::data_registry;
using testing::file_names;
using testing::read_text;
using testing::TempDir;
using testing::write_text;

struct StoreCase {
  std::string key;    // file stem and command suffix
  std::string label;  // as the error messages name the store
  // What a load answers when the file is missing or cannot be read.
  Json default_value;
};

// The manhole default is the shipped form state with its first riser set to "4" and "feet", which
// is what load answers in place of a missing file.
Json manhole_default_with_riser_in_feet() {
  Json form_state = builtin_manhole_form_state();
  form_state["rows"]["risers"][0]["fields"]["riser-height"]["value"] = "4";
  form_state["rows"]["risers"][0]["fields"]["riser-height-unit"]["value"] = "feet";
  return form_state;
}

std::vector<StoreCase> store_cases() {
  return {
      {"app_ui_state", "app UI state", Json::object()},
      {"custom_form_state", "custom form state", builtin_custom_form_state()},
      {"manhole_form_state", "manhole form state", manhole_default_with_riser_in_feet()},
      {"opening_presets", "opening presets", builtin_opening_presets()},
      {"manhole_size_presets", "manhole size presets", builtin_manhole_sizes()},
      {"pipe_takeoff_settings", "pipe takeoff settings", builtin_pipe_catalog()},
  };
}

TEST(Stores, MissingOrCorruptFilesLoadAsTheDefaultWithoutCreatingFiles) {
  for (const StoreCase& store : store_cases()) {
    SCOPED_TRACE(store.key);
    TempDir folder;
    const auto data_dir = folder / "VelmarCalculators";
    const CommandRegistry registry = data_registry(data_dir);
    const CommandResult missing = registry.invoke_and_wait("cmd_load_" + store.key, nullptr);
    ASSERT_TRUE(missing.is_ok());
    EXPECT_EQ(missing.value(), store.default_value);
    // Loading creates the data folder but never writes a default file into it.
    EXPECT_TRUE(std::filesystem::is_directory(data_dir));  // the folder is made, no file in it
    EXPECT_TRUE(file_names(data_dir).empty());

    // An unterminated array, an empty file, a trailing comma and bytes that are not UTF-8 must
    // each load as the default.
    for (const char* corrupt : {"[", "", "{\"a\": 1,}", "\xFF\xFE"}) {
      write_text(data_dir / (store.key + ".json"), corrupt);
      EXPECT_EQ(registry.invoke_and_wait("cmd_load_" + store.key, nullptr).value(), store.default_value) << corrupt;
    }
  }
}

TEST(Stores, SaveWritesPrettyJsonInGivenOrderAndLoadAnswersItAsStored) {
  for (const StoreCase& store : store_cases()) {
    SCOPED_TRACE(store.key);
    TempDir folder;
    const CommandRegistry registry = data_registry(folder.path());
    const auto file = folder / (store.key + ".json");

    // Any JSON value may be stored, even a bare number; a successful save answers null.
    const CommandResult saved = registry.invoke_and_wait("cmd_save_" + store.key, Json{{"data", 5}});
    ASSERT_TRUE(saved.is_ok()) << saved.error_message();
    EXPECT_EQ(saved.value(), nullptr);
    EXPECT_EQ(read_text(file), "5");
    EXPECT_EQ(registry.invoke_and_wait("cmd_load_" + store.key, nullptr).value(), 5);

    const Json data = Json::parse(R"({"zeta": 1, "alpha": [true, null], "empty": {}})");
    ASSERT_TRUE(registry.invoke_and_wait("cmd_save_" + store.key, Json{{"data", data}}).is_ok());
    // Members keep their given order instead of being sorted, and an empty object stays "{}".
    EXPECT_EQ(read_text(file), "{\n  \"zeta\": 1,\n  \"alpha\": [\n    true,\n    null\n  ],\n  \"empty\": {}\n}");
    const Json loaded = registry.invoke_and_wait("cmd_load_" + store.key, nullptr).value();
    // Comparing dumps checks the member order as well as the values.
    EXPECT_EQ(loaded.dump(), data.dump());  // the same members in the same order
  }
}

TEST(Stores, SaveFailuresNameTheStoreAndKeepTheFolderUntouched) {
  TempDir folder;
  write_text(folder / "not-a-folder", "x");
  // The parent path is a regular file, so the folder can never be created.
  const CommandRegistry unwritable = data_registry(folder / "not-a-folder" / "VelmarCalculators");
  const CommandRegistry writable = data_registry(folder / "ok");
  for (const StoreCase& store : store_cases()) {
    SCOPED_TRACE(store.key);
    const CommandResult write = unwritable.invoke_and_wait("cmd_save_" + store.key, Json{{"data", 1}});
    ASSERT_FALSE(write.is_ok());
    const std::string write_prefix = "Failed to write " + store.label + ": ";
    EXPECT_EQ(write.error_message().rfind(write_prefix, 0), 0u) << write.error_message();
    // Something must follow the prefix, so the reason itself is reported.
    EXPECT_GT(write.error_message().size(), write_prefix.size());

    // A text that is not UTF-8 cannot be written as JSON.
    const CommandResult serialize =
        writable.invoke_and_wait("cmd_save_" + store.key, Json{{"data", {{"name", "\xC3("}}}});
    ASSERT_FALSE(serialize.is_ok());
    EXPECT_EQ(serialize.error_message().rfind("Failed to serialize " + store.label + ": ", 0), 0u)
        << serialize.error_message();

    // A save without a data member is refused before anything is written.
    const CommandResult no_data = writable.invoke_and_wait("cmd_save_" + store.key, Json::object());
    EXPECT_EQ(no_data.error_message(),
              "invalid args `data` for command `cmd_save_" + store.key + "`: missing field `data`");
  }
  // None of the failed saves left a file in the writable folder.
  EXPECT_TRUE(file_names(folder / "ok").empty());
}

TEST(Stores, ManholeDefaultGetsItsFirstRiserInFeetButStoredSnapshotsStayAsSaved) {
  const Json shipped = builtin_manhole_form_state();
  TempDir folder;
  // Nothing is stored yet, so this is the corrected default.
  const Json answered = load_store(folder.path(), Store::ManholeFormState);
  EXPECT_EQ(answered["rows"]["risers"][0]["fields"]["riser-height"], Json({{"value", "4"}}));
  EXPECT_EQ(answered["rows"]["risers"][0]["fields"]["riser-height-unit"], Json({{"value", "feet"}}));
  Json rest_of_answer = answered;
  Json rest_of_shipped = shipped;
  rest_of_answer["rows"]["risers"][0]["fields"].erase("riser-height-unit");
  rest_of_shipped["rows"]["risers"][0]["fields"].erase("riser-height-unit");
  rest_of_answer["rows"]["risers"][0]["fields"].erase("riser-height");
  rest_of_shipped["rows"]["risers"][0]["fields"].erase("riser-height");
  // Apart from the two corrected fields, the default equals the shipped form state.
  EXPECT_EQ(rest_of_answer, rest_of_shipped);

  Json stored = shipped;
  stored["rows"]["risers"][0]["fields"]["riser-height"]["value"] = "42993";
  ASSERT_FALSE(save_store(folder.path(), Store::ManholeFormState, stored));
  // A stored snapshot is answered exactly as saved; the riser correction applies only to the
  // default.
  EXPECT_EQ(load_store(folder.path(), Store::ManholeFormState), stored);
}

TEST(Stores, RiserCorrectionSetsOnlyMembersThatExist) {
  struct Case {
    const char* snapshot;
    const char* expected;
  };
  // The correction only overwrites "value" members that already exist. Missing rows, missing
  // fields and a field without "value" stay as they are, and unrelated fields such as
  // riser-quantity are kept.
  const Case cases[] = {
      {R"({})", R"({})"},
      {R"({"rows": {"risers": []}})", R"({"rows": {"risers": []}})"},
      {R"({"rows": {"risers": [{"fields": {"riser-height": {"value": "9"}}}]}})",
       R"({"rows": {"risers": [{"fields": {"riser-height": {"value": "4"}}}]}})"},
      {R"({"rows": {"risers": [{"fields": {"riser-height-unit": {"value": "inches"}, "riser-quantity": {}}}]}})",
       R"({"rows": {"risers": [{"fields": {"riser-height-unit": {"value": "feet"}, "riser-quantity": {}}}]}})"},
      {R"({"rows": {"risers": [{"fields": {"riser-height": {"other": 1}}}]}})",
       R"({"rows": {"risers": [{"fields": {"riser-height": {"other": 1}}}]}})"},
  };
  for (const Case& c : cases) {
    Json snapshot = Json::parse(c.snapshot);
    set_first_riser_to_four_feet(snapshot);
    EXPECT_EQ(snapshot, Json::parse(c.expected)) << c.snapshot;
  }
}

TEST(Stores, FirstRunDefaultsNeverTouchTheFolder) {
  TempDir folder;
  // A stored file that differs from the built-in list.
  write_text(folder / "manhole_size_presets.json", "[]");
  const CommandResult defaults = data_registry(folder.path()).invoke_and_wait("cmd_load_first_run_defaults", nullptr);
  ASSERT_TRUE(defaults.is_ok());
  // The answer comes from the built-ins, not from the folder, and the file stays untouched.
  EXPECT_EQ(defaults.value(), Json({{"manhole_size_presets", builtin_manhole_sizes()},
                                    {"opening_presets", builtin_opening_presets()},
                                    {"pipe_takeoff_settings", builtin_pipe_catalog()}}));
  EXPECT_EQ(read_text(folder / "manhole_size_presets.json"), "[]");
}

TEST(Stores, StartUpRemovesOnlyOldTemporariesOfKilledSaves) {
  TempDir folder;
  const auto now = std::filesystem::file_time_type::clock::now();
  // Only names of the form "<something>.json." followed by exactly six ASCII letters or digits
  // count as save temporaries, and only those older than the given age are removed. The second
  // member says whether the file is backdated.
  const std::pair<const char*, bool> cases[] = {
      // name, old enough to go
      {"custom_form_state.json.a1B2c3", true},
      {"My_Profile.json.ZZZZZZ", true},
      {"custom_form_state.json", true},       // the store itself
      {"notes.json.a1B2c", true},             // five letters: not ours
      {"notes.json.a1B2c34", true},           // seven
      {"notes.json.a1-2c3", true},
      {"notes.txt.a1B2c3", true},
      {"app_ui_state.json.q9W8e7", false},    // may be a save still running
  };
  for (const auto& [name, old] : cases) {
    write_text(folder / name, "{}");
    // Five minutes back is well past the sixty seconds allowed below; the fresh file falls inside
    // them.
    std::filesystem::last_write_time(folder / name, old ? now - std::chrono::minutes(5) : now);
  }
  remove_stale_save_temporaries(folder.path(), std::chrono::seconds(60));
  // The survivors are the fresh temporary, the store file itself and every name that does not
  // match the pattern.
  EXPECT_EQ(file_names(folder.path()), (std::set<std::string>{
      "app_ui_state.json.q9W8e7", "custom_form_state.json", "notes.json.a1-2c3", "notes.json.a1B2c",
      "notes.json.a1B2c34", "notes.txt.a1B2c3"}));
}

}  // namespace
}  // namespace dovrin
