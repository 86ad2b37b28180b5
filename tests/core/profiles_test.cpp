/*
 * Tests the profile (preset) files kept as one JSON file each in a data folder. They are driven
 * through the registry's preset commands for save, list and load, delete, rename, export and
 * import, and through profile_stem, which turns a profile name into a file name. Each test gets a
 * fresh TempDir and a registry bound to it from data_registry, so the only files that file_names
 * finds are those the test and the commands wrote. profile() builds a complete profile object, and
 * save() wraps cmd_save_preset.
 */
#include <gtest/gtest.h>

#include "core/path_text.h"
#include "core/profiles.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::data_registry;
using testing::file_names;
using testing::listed_names;
using testing::read_text;
using testing::TempDir;
using testing::write_text;

// "data" defaults to null. The fixed calculator and created_at let later comparisons check that
// saving, renaming and importing pass these members through unchanged.
Json profile(const std::string& name, Json data = nullptr) {
  return {{"name", name}, {"calculator", "calculator-profile"}, {"data", std::move(data)}, {"created_at", "2026-01-02T03:04:05.000Z"}};
}

// The name argument chooses the file; data is the whole profile body.
CommandResult save(const CommandRegistry& registry, const std::string& name, const Json& data) {
  return registry.invoke_and_wait("cmd_save_preset", Json{{"name", name}, {"data", data}});
}

// The cases show these rules. Each character outside ASCII letters, digits, "-" and "_" becomes
// one "_", and leading or trailing ones are dropped, so "(north)" loses its ")". A name with
// nothing left becomes "preset". A stem that would collide with a store file or a Windows device
// name (CON, NUL, COM1-9, LPT1-9, in any letter case) gets "_profile" appended; COM10 and console
// are not device names, so they stay as they are.
TEST(Profiles, StemKeepsAsciiLettersDigitsAndHyphens) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sample Company 1", "Sample_Company_1"},
      {"Plant #2 (north)", "Plant__2__north"},
      {"\xC3\x9C" "ber", "ber"},                   // Über
      {"???", "preset"},
      {"", "preset"},
      {"a\xC3\x9C" "b", "a_b"},                    // one "_" per character, not per byte
      {"\xE6\x97\xA5\xE6\x9C\xAC", "preset"},      // 日本
      {"-x_y-", "-x_y-"},
      {"app ui state", "app_ui_state_profile"},     // never over a store file
      {"Pipe Takeoff Settings", "Pipe_Takeoff_Settings_profile"},
      {"CON", "CON_profile"},                       // Windows device names are no file names there
      {"nul", "nul_profile"},
      {"Com1", "Com1_profile"},
      {"LPT9", "LPT9_profile"},
      {"COM10", "COM10"},
      {"console", "console"},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(profile_stem(name), stem) << name;
}

// The listing sorts by raw bytes, so "B" (0x42) comes before "a" (0x61), and the UTF-8 lead byte
// of "Über" puts it last.
TEST(Profiles, ListSortsByBytesAndSkipsEverythingThatIsNotAProfile) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  for (const char* name : {"b", "\xC3\x9C" "ber", "a", "B"}) ASSERT_TRUE(save(registry, name, profile(name)).is_ok());
  // None of these files count: text that is not JSON, an empty file, an array, an object without a
  // name, a calculator that is not a string, an extension other than exactly lowercase ".json",
  // and the store files written below.
  write_text(folder / "notes.json", "remember the milk");
  write_text(folder / "empty.json", "");
  write_text(folder / "list.json", "[1, 2]");
  write_text(folder / "nameless.json", R"({"created_at": "t"})");
  write_text(folder / "wrong-type.json", R"({"name": "W", "created_at": "t", "calculator": 3})");
  write_text(folder / "upper.JSON", profile("Upper").dump());
  write_text(folder / "text.txt", profile("Text").dump());
  // Store files share this folder, so the listing must keep them apart from profiles.
  ASSERT_TRUE(registry.invoke_and_wait("cmd_save_app_ui_state", Json{{"data", {{"active_tab", "x"}}}}).is_ok());
  ASSERT_TRUE(registry.invoke_and_wait("cmd_save_manhole_size_presets", Json{{"data", Json::array()}}).is_ok());

  EXPECT_EQ(listed_names(registry), (std::vector<std::string>{"B", "a", "b", "\xC3\x9C" "ber"}));
}

TEST(Profiles, SaveWritesTheKnownMembersInOrderUnderTheArgumentsName) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  // The stored name comes from the data's own "name"; the file name comes from the argument "Outer
  // Name".
  const Json data = {{"extra", 1}, {"created_at", "c"}, {"name", "Inner"}, {"updated_at", "u"}, {"data", {{"k", 2}}}};
  const CommandResult saved = save(registry, "Outer Name", data);
  ASSERT_TRUE(saved.is_ok()) << saved.error_message();
  EXPECT_EQ(saved.value(), path_text(folder / "Outer_Name.json"));
  // Unknown members such as "extra" are dropped. The rest are written in a fixed order (name,
  // calculator, data, created_at, updated_at), with two-space indentation and no trailing newline,
  // and the missing calculator is filled in as "custom-structure".
  EXPECT_EQ(read_text(folder / "Outer_Name.json"),
            "{\n  \"name\": \"Inner\",\n  \"calculator\": \"custom-structure\",\n  \"data\": {\n    \"k\": 2\n  },\n"
            "  \"created_at\": \"c\",\n  \"updated_at\": \"u\"\n}");

  // A missing data member becomes null and a missing updated_at stays absent. The file is compared
  // parsed, so only its content counts here.
  ASSERT_TRUE(save(registry, "Minimal", {{"name", "Minimal"}, {"created_at", "c"}}).is_ok());
  EXPECT_EQ(Json::parse(read_text(folder / "Minimal.json")),
            Json::parse(R"({"name": "Minimal", "calculator": "custom-structure", "data": null, "created_at": "c"})"));

  // Each rejection reports one reason: a missing required member, a member of the wrong type, or a
  // body that is not an object.
  const std::pair<Json, const char*> rejected[] = {
      {{{"name", "X"}}, "missing field `created_at`"},
      {{{"created_at", "c"}}, "missing field `name`"},
      {{{"name", "X"}, {"created_at", "c"}, {"updated_at", 5}}, "invalid type for `updated_at`: expected a string, found number"},
      {Json::array(), "invalid type for `profile`: expected an object, found array"},
  };
  for (const auto& [data_arg, reason] : rejected) {
    EXPECT_EQ(save(registry, "X", data_arg).error_message(),
              std::string("invalid args `data` for command `cmd_save_preset`: ") + reason);
  }
  // Rejected saves write nothing; only the two good files remain.
  EXPECT_EQ(file_names(folder.path()), (std::set<std::string>{"Minimal.json", "Outer_Name.json"}));
}

TEST(Profiles, DeleteRemovesTheStemsFileAndFailsWhenItIsMissing) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  ASSERT_TRUE(save(registry, "Plant #2", profile("Plant #2")).is_ok());
  // "Plant  2" and "Plant #2" share the stem "Plant__2", so deleting by either name removes the
  // same file.
  EXPECT_TRUE(registry.invoke_and_wait("cmd_delete_preset", Json{{"name", "Plant  2"}}).is_ok());  // same stem
  EXPECT_TRUE(file_names(folder.path()).empty());
  // A second delete finds no file and passes on the system's error text.
  EXPECT_EQ(registry.invoke_and_wait("cmd_delete_preset", Json{{"name", "Plant #2"}}).error_message(),
            "Failed to delete preset: " + std::make_error_code(std::errc::no_such_file_or_directory).message());
}

TEST(Profiles, RenameRules) {
  struct Case {
    const char* title;
    std::vector<std::string> existing;  // profile names saved first
    const char* old_name;
    const char* new_name;
    std::string outcome;  // the error, or the name the profile now has
    std::set<std::string> files_after;
  };
  // The order of checks shown here: both names are trimmed, and a blank old name fails before a
  // blank new one. A taken target is reported even when the source is missing. A rename that only
  // changes letter case, or that keeps the same stem, replaces the one file instead of counting as
  // a taken target.
  const Case cases[] = {
      {"old name required", {"North"}, " \t", "South", "Original profile name is required.", {"North.json"}},
      {"new name required", {"North"}, "North", "  ", "New profile name is required.", {"North.json"}},
      {"target taken", {"North", "South"}, "North", "South", "Profile \"South\" already exists.",
       {"North.json", "South.json"}},
      {"target taken wins over missing source", {"South"}, "North", "South", "Profile \"South\" already exists.",
       {"South.json"}},
      {"missing source", {}, " North ", "South", "Profile \"North\" was not found.", {}},
      {"plain rename, names trimmed", {"North"}, "North", " South ", "South", {"South.json"}},
      {"letter case only", {"North"}, "North", "north", "north", {"north.json"}},
      {"same stem keeps the one file", {"a b"}, "a b", "a_b", "a_b", {"a_b.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir folder;
    const CommandRegistry registry = data_registry(folder.path());
    for (const std::string& name : c.existing) {
      // Each profile's data records its own name, so a successful rename can show that the data
      // travelled with it.
      ASSERT_TRUE(save(registry, name, profile(name, {{"kept", name}})).is_ok());
    }
    const CommandResult renamed =
        registry.invoke_and_wait("cmd_rename_preset", Json{{"oldName", c.old_name}, {"newName", c.new_name}});
    if (renamed.is_ok()) {
      // In every success case the source is the only existing profile. The answer is the whole
      // profile under the new, trimmed name, with its data unchanged.
      EXPECT_EQ(renamed.value(), profile(c.outcome, {{"kept", c.existing.front()}}));
      EXPECT_EQ(listed_names(registry), std::vector<std::string>{c.outcome});
    } else {
      EXPECT_EQ(renamed.error_message(), c.outcome);
    }
    EXPECT_EQ(file_names(folder.path()), c.files_after);
  }
}

TEST(Profiles, RenameReportsAnUnreadableProfile) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  // A truncated JSON file stands in for a profile that cannot be read.
  write_text(folder / "Broken.json", "{\"name\": ");
  const CommandResult renamed =
      registry.invoke_and_wait("cmd_rename_preset", Json{{"oldName", "Broken"}, {"newName", "Fixed"}});
  // rfind(prefix, 0) == 0 is a starts-with check, because the rest of the message comes from the
  // parser.
  EXPECT_EQ(renamed.error_message().rfind("Failed to parse profile: ", 0), 0u) << renamed.error_message();
  EXPECT_EQ(file_names(folder.path()), (std::set<std::string>{"Broken.json"}));
}

TEST(Profiles, ExportWritesOneArrayAtTheGivenPath) {
  TempDir folder;
  // The data folder is a subfolder, so the export path lies outside it.
  const CommandRegistry registry = data_registry(folder / "data");
  const Json presets = {profile("One"), {{"name", "Two"}, {"created_at", "c"}, {"junk", true}}};
  const auto file = folder / "company";  // no extension is added
  ASSERT_TRUE(registry.invoke_and_wait("cmd_export_presets", Json{{"presets", presets}, {"filePath", path_text(file)}})
                  .is_ok());
  // Export normalizes each profile the way save does: "junk" is dropped and calculator and data
  // are filled in.
  EXPECT_EQ(Json::parse(read_text(file)),
            Json::array({profile("One"), {{"name", "Two"}, {"calculator", "custom-structure"}, {"data", nullptr},
                                          {"created_at", "c"}}}));
  // The file is pretty-printed with two-space indentation from the array level down.
  EXPECT_EQ(read_text(file).substr(0, 8), "[\n  {\n  ");

  // A path below a regular file cannot be created, so the write fails.
  const CommandResult unwritable = registry.invoke_and_wait(
      "cmd_export_presets", Json{{"presets", presets}, {"filePath", path_text(file / "below-a-file.calc")}});
  EXPECT_EQ(unwritable.error_message().rfind("Failed to write export file: ", 0), 0u) << unwritable.error_message();
  // Every entry of presets must be an object; positions in the message count from 1.
  EXPECT_EQ(registry.invoke_and_wait("cmd_export_presets", Json{{"presets", {1}}, {"filePath", "x"}}).error_message(),
            "invalid args `presets` for command `cmd_export_presets`: profile 1: invalid type for `profile`: expected "
            "an object, found number");
}

TEST(Profiles, ImportSavesEveryProfileOrNothing) {
  TempDir folder;
  const auto data_dir = folder / "data";
  const CommandRegistry registry = data_registry(data_dir);
  // Writes the given text to a fixed file, then imports that file.
  const auto import = [&](const std::string& content) {
    write_text(folder / "import.calc", content);
    return registry.invoke_and_wait("cmd_import_presets", Json{{"filePath", path_text(folder / "import.calc")}});
  };

  // A single object instead of an array fails. One bad profile fails the whole import, and the
  // good one before it is not saved. Malformed JSON and nesting deeper than 512 fail too, and a
  // file over the size limit is refused before it is parsed.
  const std::pair<std::string, std::string> failures[] = {
      {profile("Single").dump(), "Failed to parse import file: expected an array of profiles, found object"},
      {Json::array({profile("Good"), {{"name", "Bad"}}}).dump(),
       "Failed to parse import file: profile 2: missing field `created_at`"},
      {"[", "Failed to parse import file: [json.exception.parse_error.101]"},
      {std::string(600, '[') + std::string(600, ']'), "Failed to parse import file: JSON nested deeper than 512"},
      // A valid export padded past the limit is refused before it is parsed.
      {Json::array({profile("Big")}).dump() + std::string(kMaxImportFileBytes, ' '),
       "Failed to read import file: the file is larger than 8 MB, the most a profile import may hold."},
  };
  for (const auto& [content, message] : failures) {
    const CommandResult result = import(content);
    EXPECT_EQ(result.error_message().rfind(message, 0), 0u) << result.error_message();
    // Whatever the failure, nothing reaches the data folder.
    EXPECT_TRUE(file_names(data_dir).empty());
  }
  // A file of exactly kMaxImportFileBytes is accepted, so the limit is inclusive; an empty array
  // imports nothing and answers [].
  const std::string padded_to_limit = "[]" + std::string(kMaxImportFileBytes - 2, ' ');
  EXPECT_EQ(import(padded_to_limit).value(), Json::array());
  const CommandResult missing =
      registry.invoke_and_wait("cmd_import_presets", Json{{"filePath", path_text(folder / "nope.calc")}});
  EXPECT_EQ(missing.error_message().rfind("Failed to read import file: ", 0), 0u) << missing.error_message();

  ASSERT_TRUE(save(registry, "Plant A", profile("Plant A", "old")).is_ok());
  const CommandResult imported =
      import(Json::array({profile("Plant A", "new"), {{"name", "Plant B"}, {"created_at", "c"}}}).dump());
  ASSERT_TRUE(imported.is_ok()) << imported.error_message();
  EXPECT_EQ(imported.value(), Json::array({profile("Plant A", "new"), {{"name", "Plant B"},
                                                                       {"calculator", "custom-structure"},
                                                                       {"data", nullptr},
                                                                       {"created_at", "c"}}}));
  // The listing sorts "Plant A" before "Plant B", so loading answers the same array the import
  // did.
  EXPECT_EQ(registry.invoke_and_wait("cmd_load_presets", nullptr).value(), imported.value());
}

}  // namespace
}  // namespace dovrin
