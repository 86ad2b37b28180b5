#pragma once

#include "core/command_registry.h"
#include "core/platform.h"

namespace dovrin {

// The commands of the data folder (stores, first-run defaults, profiles) and the update
// check, over `platform.data_dir` (the default folder when empty) and `platform.http`.
void register_data_commands(CommandRegistry& registry, const Platform& platform);

}  // namespace dovrin
