#pragma once

// Calculator profiles: one "{stem}.json" file per profile in the data folder, plus
// export files holding an array of profiles. The host never looks inside `data`.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_registry.h"
#include "core/json.h"

namespace dovrin {

// The largest import file read. A full set-up profile takes tens of kilobytes, so this holds
// a hundred of them; a bigger file is refused before it is parsed, so that it can neither
// stall the app nor fill the data folder.
inline constexpr std::size_t kMaxImportFileBytes = 8 * 1024 * 1024;

struct PresetData {
  std::string name;
  std::string calculator = "custom-structure";
  Json data = nullptr;
  std::string created_at;
  std::optional<std::string> updated_at;
};

// Throw ReadError when the JSON is not a profile (or not an array of them).
PresetData read_preset(const Json& record);
std::vector<PresetData> read_preset_list(const Json& list);
Json preset_json(const PresetData& preset);

// ASCII letters, digits and "-" kept, every other character "_", outer "_" removed,
// "preset" when nothing is left. A stem that names a store file gets "_profile"
// appended, so a profile can never replace a store.
std::string profile_stem(std::string_view name);

// The profiles of the folder sorted by name in byte order; files that are not
// profiles are skipped.
std::vector<PresetData> load_profiles(const std::filesystem::path& data_dir);

void register_profile_commands(CommandRegistry& registry, const std::filesystem::path& data_dir);

}  // namespace dovrin
