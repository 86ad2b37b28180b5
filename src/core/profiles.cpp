/*
 * Reads, writes, renames, deletes, imports and exports calculator profiles, each kept as one JSON
 * file in the data folder, and registers the commands that expose them. A profile name becomes a
 * file name through profile_stem, so distinct names can land on one file; rename therefore
 * compares the resulting paths, not the names. Records are checked by read_preset, which throws
 * ReadError; parse_preset and import turn that into a message, and load_profiles skips the file.
 * Writes go through write_json_file with per-operation failure texts, and the data-folder
 * operations call ensure_data_dir before touching it.
 */
#include "core/profiles.h"

#include <algorithm>
#include <system_error>

#include "core/atomic_file.h"
#include "core/data_folder.h"
#include "core/json_file.h"
#include "core/json_read.h"
#include "core/path_text.h"
#include "core/stores.h"
#include "core/unicode_text.h"

namespace dovrin {

namespace {

// Prefix pairs for the two ways write_json_file can fail, serializing and writing; each operation
// names its own object in the message.
constexpr SaveFailureTexts kPresetSave{"Failed to serialize preset: ", "Failed to write preset file: "};
constexpr SaveFailureTexts kExportSave{"Failed to serialize presets: ", "Failed to write export file: "};
constexpr SaveFailureTexts kRenameSave{"Failed to serialize profile: ", "Failed to write renamed profile: "};

// Compares byte ranges directly, so locale plays no part and every non-ASCII byte is rejected.
bool is_stem_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Names Windows keeps for devices, whatever the extension: "CON.json" cannot be a file there.
bool is_windows_device_name(std::string_view stem) {
  static constexpr std::string_view kDevices[] = {
      "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
      "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
  // Folds ASCII upper case only, so "Con" and "COM1" match; non-ASCII bytes pass through unchanged
  // and never match.
  std::string folded(stem);
  for (char& c : folded) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return std::ranges::find(kDevices, std::string_view(folded)) != std::end(kDevices);
}

// True for bytes of the form 10xxxxxx, the second and later bytes of a multi-byte UTF-8 sequence;
// profile_stem skips them so each character yields one underscore.
bool is_utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Names with the same stem share one path: "My Plan" and "My_Plan" both give My_Plan.json.
std::filesystem::path profile_path(const std::filesystem::path& data_dir, std::string_view name) {
  return data_dir / (profile_stem(name) + ".json");
}

// Nullopt on success, else the failure message; the file name comes from `name`, not from
// preset.name.
std::optional<std::string> save_profile(const std::filesystem::path& data_dir, std::string_view name,
                                        const PresetData& preset) {
  ensure_data_dir(data_dir);
  return write_json_file(profile_path(data_dir, name), preset_json(preset), kPresetSave);
}

// The preset, or the message of why `text` is not one.
std::optional<PresetData> parse_preset(const std::string& text, std::string& error) {
  std::optional<Json> parsed = parse_json(text, &error);
  if (!parsed) return std::nullopt;
  // Parse errors and read errors come back through the same `error` text, so callers report both
  // alike.
  try {
    return read_preset(*parsed);
  } catch (const ReadError& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

std::error_code remove_file(const std::filesystem::path& file) {
  std::error_code error;
  // remove returns false with no error when nothing was there; that case becomes
  // no_such_file_or_directory, so deleting a missing profile reports a failure.
  if (!std::filesystem::remove(file, error) && !error) error = std::make_error_code(std::errc::no_such_file_or_directory);
  return error;
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ignored;
  // Equal paths, or paths the file system reports as one file, such as a case-only difference on a
  // case-insensitive system; an error from equivalent, for example a missing file, counts as
  // different.
  return a == b || std::filesystem::equivalent(a, b, ignored);
}

CommandResult rename_profile(const std::filesystem::path& data_dir, std::string_view old_name_arg,
                             std::string_view new_name_arg) {
  // Names are trimmed first, so " Plan " renames the profile stored as "Plan".
  const std::string old_name = trim_white_space(old_name_arg);
  const std::string new_name = trim_white_space(new_name_arg);
  if (old_name.empty()) return CommandResult::error("Original profile name is required.");
  if (new_name.empty()) return CommandResult::error("New profile name is required.");
  ensure_data_dir(data_dir);
  const std::filesystem::path old_path = profile_path(data_dir, old_name);
  const std::filesystem::path new_path = profile_path(data_dir, new_name);
  // Decided before writing: afterwards both names exist whenever they differ.
  const bool one_file = same_file(old_path, new_path);
  std::error_code ignored;
  // A different file at the new name blocks the rename; the same file, from a case-only change or
  // two names with one stem, is rewritten in place.
  if (std::filesystem::exists(new_path, ignored) && !one_file) {
    return CommandResult::error("Profile \"" + new_name + "\" already exists.");
  }
  if (!std::filesystem::exists(old_path, ignored)) {
    return CommandResult::error("Profile \"" + old_name + "\" was not found.");
  }
  std::string error;
  const std::optional<std::string> text = read_whole_file(old_path, &error);
  if (!text) return CommandResult::error("Failed to read profile: " + error);
  std::optional<PresetData> profile = parse_preset(*text, error);
  if (!profile) return CommandResult::error("Failed to parse profile: " + error);
  // Only the name changes; calculator, data and both timestamps are kept as read.
  profile->name = new_name;
  if (auto failure = write_json_file(new_path, preset_json(*profile), kRenameSave)) return CommandResult::error(*failure);
  // The old file is removed only after the new one is written, so a failed write leaves the
  // original; when both paths are one file, removing it would delete the renamed profile.
  if (!one_file) {
    if (std::error_code removal = remove_file(old_path)) {
      return CommandResult::error("Failed to remove old profile: " + removal.message());
    }
  }
  return CommandResult::ok(preset_json(*profile));
}

CommandResult import_profiles(const std::filesystem::path& data_dir, const std::filesystem::path& file) {
  std::string error;
  // Reads one byte past the limit, so a file over it is told apart from one exactly at it without
  // reading the whole file.
  const std::optional<std::string> text = read_file_start(file, kMaxImportFileBytes + 1, &error);
  if (!text) return CommandResult::error("Failed to read import file: " + error);
  // With 8 MiB: 8388609 bytes read means too large, and 8388608 / 1048576 puts "8 MB" in the
  // message.
  if (text->size() > kMaxImportFileBytes) {
    return CommandResult::error("Failed to read import file: the file is larger than " +
                                std::to_string(kMaxImportFileBytes / (1024 * 1024)) +
                                " MB, the most a profile import may hold.");
  }
  const std::optional<Json> parsed = parse_json(*text, &error);
  if (!parsed) return CommandResult::error("Failed to parse import file: " + error);
  std::vector<PresetData> profiles;
  try {
    // The whole list is checked before anything is saved, so a bad entry anywhere leaves the
    // folder untouched.
    profiles = read_preset_list(*parsed);
  } catch (const ReadError& failure) {
    return CommandResult::error(std::string("Failed to parse import file: ") + failure.what());
  }
  Json imported = Json::array();
  for (const PresetData& profile : profiles) {
    save_profile(data_dir, profile.name, profile);  // one failing profile does not stop the others
    // The answer lists every profile read, including any whose save failed; profiles whose names
    // share a stem are written to one file in turn, so the last one stays.
    imported.push_back(preset_json(profile));
  }
  return CommandResult::ok(std::move(imported));
}

Json preset_list_json(const std::vector<PresetData>& profiles) {
  Json list = Json::array();
  for (const PresetData& profile : profiles) list.push_back(preset_json(profile));
  return list;
}

}  // namespace

// name and created_at are required strings; calculator falls back to PresetData's default; data is
// taken as any JSON, and when absent stays null.
PresetData read_preset(const Json& record) {
  json_read::require_object(record, "profile");
  PresetData preset;
  preset.name = json_read::string(record, "name");
  preset.calculator = json_read::string_or(record, "calculator", preset.calculator);
  if (auto data = record.find("data"); data != record.end()) preset.data = *data;
  preset.created_at = json_read::string(record, "created_at");
  // A null updated_at counts as absent, matching preset_json, which leaves the member out when
  // unset.
  if (auto updated = record.find("updated_at"); updated != record.end() && !updated->is_null()) {
    preset.updated_at = json_read::string(record, "updated_at");
  }
  return preset;
}

// Each entry's reason is prefixed with its 1-based position, so a failure in the third entry reads
// "profile 3: " followed by that reason.
std::vector<PresetData> read_preset_list(const Json& list) {
  if (!list.is_array()) throw ReadError("expected an array of profiles, found " + json_read::type_name(list));
  std::vector<PresetData> presets;
  presets.reserve(list.size());
  for (std::size_t index = 0; index < list.size(); ++index) {
    try {
      presets.push_back(read_preset(list[index]));
    } catch (const ReadError& failure) {
      throw ReadError("profile " + std::to_string(index + 1) + ": " + failure.what());
    }
  }
  return presets;
}

Json preset_json(const PresetData& preset) {
  Json record = Json::object();
  record["name"] = preset.name;
  record["calculator"] = preset.calculator;
  record["data"] = preset.data;
  record["created_at"] = preset.created_at;
  // updated_at is written only when set, so read_preset reads the record back with it still unset.
  if (preset.updated_at) record["updated_at"] = *preset.updated_at;
  return record;
}

// Example: "Été 2024!" maps É, é, the space and "!" to "_" and skips the continuation bytes,
// giving "_t__2024_", then the outer "_" are cut to "t__2024".
std::string profile_stem(std::string_view name) {
  std::string stem;
  for (char c : name) {
    if (is_utf8_continuation(c)) continue;  // one "_" per character, not per byte
    stem.push_back(is_stem_character(c) ? c : '_');
  }
  const std::size_t first = stem.find_first_not_of('_');
  if (first == std::string::npos) return "preset";
  stem = stem.substr(first, stem.find_last_not_of('_') - first + 1);
  // A stem such as "app_ui_state" or "NUL" becomes "app_ui_state_profile" or "NUL_profile".
  if (is_store_file_stem(stem) || is_windows_device_name(stem)) stem += "_profile";
  return stem;
}

std::vector<PresetData> load_profiles(const std::filesystem::path& data_dir) {
  ensure_data_dir(data_dir);
  std::vector<PresetData> profiles;
  std::error_code error;
  std::filesystem::directory_iterator entries(data_dir, error);
  // A folder that cannot be listed yields an empty list rather than an error.
  if (error) return profiles;
  for (const std::filesystem::directory_entry& entry : entries) {
    // Store files also end in .json; they are read like any other file and kept only if they parse
    // as profiles.
    if (entry.path().extension() != ".json") continue;
    std::string unreadable;
    const std::optional<std::string> text = read_whole_file(entry.path(), &unreadable);
    if (!text) {
      // Only unreadable files are reported; files that read but are not profiles are skipped
      // silently.
      report_skipped_data_file(entry.path(), unreadable);
      continue;
    }
    std::string ignored;
    if (std::optional<PresetData> profile = parse_preset(*text, ignored)) profiles.push_back(std::move(*profile));
  }
  // std::string's < compares bytes, so "Zeta" sorts before "alpha"; stable_sort keeps iteration
  // order among equal names.
  std::stable_sort(profiles.begin(), profiles.end(),
                   [](const PresetData& a, const PresetData& b) { return a.name < b.name; });
  return profiles;
}

void register_profile_commands(CommandRegistry& registry, const std::filesystem::path& data_dir) {
  registry.add("cmd_load_presets",
               [data_dir](const CommandArgs&) { return CommandResult::ok(preset_list_json(load_profiles(data_dir))); });
  registry.add("cmd_save_preset", [data_dir](const CommandArgs& args) {
    const std::string name = args.string("name");
    // The file name comes from "name" while the record in "data" keeps its own name field, so the
    // two may differ.
    const PresetData preset = args.record("data", read_preset);
    if (auto error = save_profile(data_dir, name, preset)) return CommandResult::error(*error);
    // Answers the written path as UTF-8 text.
    return CommandResult::ok(path_text(profile_path(data_dir, name)));
  });
  registry.add("cmd_delete_preset", [data_dir](const CommandArgs& args) {
    const std::string name = args.string("name");
    ensure_data_dir(data_dir);
    if (std::error_code error = remove_file(profile_path(data_dir, name))) {
      return CommandResult::error("Failed to delete preset: " + error.message());
    }
    return CommandResult::ok(nullptr);
  });
  registry.add("cmd_rename_preset", [data_dir](const CommandArgs& args) {
    const std::string old_name = args.string("oldName");
    const std::string new_name = args.string("newName");
    return rename_profile(data_dir, old_name, new_name);
  });
  // Export writes to whatever path is given and does not use the data folder.
  registry.add("cmd_export_presets", [](const CommandArgs& args) {
    const std::vector<PresetData> presets = args.record("presets", read_preset_list);
    const std::filesystem::path file = path_from_text(args.string("filePath"));
    if (auto error = write_json_file(file, preset_list_json(presets), kExportSave)) return CommandResult::error(*error);
    return CommandResult::ok(nullptr);
  });
  registry.add("cmd_import_presets", [data_dir](const CommandArgs& args) {
    return import_profiles(data_dir, path_from_text(args.string("filePath")));
  });
}

}  // namespace dovrin
