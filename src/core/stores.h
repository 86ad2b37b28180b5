#pragma once

// The JSON store files of the data folder. The host does not look inside a store: a
// save writes whatever JSON it is given, a load answers it back, and a store that is
// missing, unreadable or corrupt loads as its built-in default without failing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/command_registry.h"
#include "core/json.h"

namespace dovrin {

enum class Store {
  AppUiState,
  CustomFormState,
  ManholeFormState,
  OpeningPresets,
  ManholeSizePresets,
  PipeTakeoffSettings,
  UpdateSettings,  // the update check's own settings; no commands of its own
};

Json load_store(const std::filesystem::path& data_dir, Store store);
// The complete failure message when the file could not be replaced; the old file is
// then left as it was.
std::optional<std::string> save_store(const std::filesystem::path& data_dir, Store store, const Json& data);

// Whether "{stem}.json" is one of the store files (ASCII letter case ignored, as some
// file systems do); profiles must never be written over them.
bool is_store_file_stem(std::string_view stem);

// The manhole form state's default has its first riser at 4 feet; sets that where the
// snapshot has a first riser with those fields.
void set_first_riser_to_four_feet(Json& form_state);

// cmd_load_… and cmd_save_… of every store, and cmd_load_first_run_defaults.
void register_store_commands(CommandRegistry& registry, const std::filesystem::path& data_dir);

}  // namespace dovrin
