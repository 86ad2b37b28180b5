#include "core/data_commands.h"

#include "core/data_folder.h"
#include "core/profiles.h"
#include "core/stores.h"
#include "core/update_check.h"

namespace dovrin {

void register_data_commands(CommandRegistry& registry, const Platform& platform) {
  // The folder is chosen once here, so stores, profiles and the update check all work over the
  // same path.
  const std::filesystem::path data_dir = platform.data_dir.empty() ? default_data_dir() : platform.data_dir;
  register_store_commands(registry, data_dir);
  register_profile_commands(registry, data_dir);
  register_update_commands(registry, platform.http, data_dir);
}

}  // namespace dovrin
