/*
 * Maps each Store to a fixed file in the data folder and loads or saves its JSON without looking
 * inside it. The kStores table drives everything: file stem, whether commands exist, failure texts
 * and the function that builds the default. load_store falls back to that default whenever the
 * file cannot be read as JSON, and save_store hands the data to write_json_file.
 * register_store_commands walks the same table to add a load and a save command per store.
 */
#include "core/stores.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "core/data_folder.h"
#include "core/first_run_defaults.h"
#include "core/json_file.h"

namespace dovrin {

namespace {

Json empty_object() { return Json::object(); }

Json manhole_form_state_default() {
  Json form_state = builtin_manhole_form_state();
  set_first_riser_to_four_feet(form_state);
  return form_state;
}

// builtin_default is called on each fallback load, so every caller gets a freshly built value.
struct StoreFile {
  Store store;
  std::string_view key;  // file stem and command suffix
  bool has_commands;
  std::string_view serialize_failure;
  std::string_view write_failure;
  Json (*builtin_default)();
};

constexpr std::array<StoreFile, 7> kStores{{
    {Store::AppUiState, "app_ui_state", true, "Failed to serialize app UI state: ", "Failed to write app UI state: ",
     empty_object},
    {Store::CustomFormState, "custom_form_state", true, "Failed to serialize custom form state: ",
     "Failed to write custom form state: ", builtin_custom_form_state},
    {Store::ManholeFormState, "manhole_form_state", true, "Failed to serialize manhole form state: ",
     "Failed to write manhole form state: ", manhole_form_state_default},
    {Store::OpeningPresets, "opening_presets", true, "Failed to serialize opening presets: ",
     "Failed to write opening presets: ", builtin_opening_presets},
    {Store::ManholeSizePresets, "manhole_size_presets", true, "Failed to serialize manhole size presets: ",
     "Failed to write manhole size presets: ", builtin_manhole_sizes},
    {Store::PipeTakeoffSettings, "pipe_takeoff_settings", true, "Failed to serialize pipe takeoff settings: ",
     "Failed to write pipe takeoff settings: ", builtin_pipe_catalog},
    {Store::UpdateSettings, "update_settings", false, "Failed to serialize update settings: ",
     "Failed to write update settings: ", empty_object},
}};

const StoreFile& store_file(Store store) {
  for (const StoreFile& file : kStores) {
    if (file.store == store) return file;
  }
  return kStores.front();
}

std::filesystem::path store_path(const std::filesystem::path& data_dir, const StoreFile& file) {
  return data_dir / (std::string(file.key) + ".json");
}

}  // namespace

Json load_store(const std::filesystem::path& data_dir, Store store) {
  const StoreFile& file = store_file(store);
  ensure_data_dir(data_dir);
  const std::filesystem::path path = store_path(data_dir, file);
  std::string error;
  if (std::optional<Json> stored = read_json_file(path, &error)) return std::move(*stored);
  // Missing is the usual first start; anything else loads the default too, and stays on
  // disk until the user saves.
  std::error_code ignored;
  // symlink_status counts a dangling link as existing, so only a path that is truly absent falls
  // back silently; any other failure is reported first.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) report_skipped_data_file(path, error);
  return file.builtin_default();
}

std::optional<std::string> save_store(const std::filesystem::path& data_dir, Store store, const Json& data) {
  const StoreFile& file = store_file(store);
  ensure_data_dir(data_dir);
  return write_json_file(store_path(data_dir, file), data, {file.serialize_failure, file.write_failure});
}

bool is_store_file_stem(std::string_view stem) {
  // ASCII case folding only: "App_UI_State" matches app_ui_state, while non-ASCII bytes must be
  // equal.
  const auto same_ignoring_ascii_case = [](std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&fold](char x, char y) { return fold(x) == fold(y); });
  };
  return std::ranges::any_of(kStores, [&](const StoreFile& file) { return same_ignoring_ascii_case(file.key, stem); });
}

void set_first_riser_to_four_feet(Json& form_state) {
  static const Json::json_pointer kHeight("/rows/risers/0/fields/riser-height/value");
  static const Json::json_pointer kUnit("/rows/risers/0/fields/riser-height-unit/value");
  // contains is checked first so a snapshot without a first riser, or without either field, is
  // left as it is rather than gaining new members.
  if (form_state.contains(kHeight)) form_state[kHeight] = "4";
  if (form_state.contains(kUnit)) form_state[kUnit] = "feet";
}

void register_store_commands(CommandRegistry& registry, const std::filesystem::path& data_dir) {
  for (const StoreFile& file : kStores) {
    // UpdateSettings is the row without commands here.
    if (!file.has_commands) continue;
    const Store store = file.store;
    // Command names come from the key, such as cmd_load_opening_presets and
    // cmd_save_opening_presets; each lambda holds its own copy of the data folder path.
    registry.add("cmd_load_" + std::string(file.key),
                 [data_dir, store](const CommandArgs&) { return CommandResult::ok(load_store(data_dir, store)); });
    registry.add("cmd_save_" + std::string(file.key), [data_dir, store](const CommandArgs& args) {
      // Whatever JSON is under "data" is saved unchanged.
      if (auto error = save_store(data_dir, store, args.value("data"))) return CommandResult::error(*error);
      return CommandResult::ok(nullptr);
    });
  }
  registry.add("cmd_load_first_run_defaults", [](const CommandArgs&) { return CommandResult::ok(first_run_defaults()); });
}

}  // namespace dovrin
