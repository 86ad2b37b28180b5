#pragma once

#include "core/command_registry.h"
#include "core/platform.h"

namespace dovrin {

// Every command of the host, in one registry; the app and the CLI both start here.
void register_all_commands(CommandRegistry& registry, const Platform& platform);

}  // namespace dovrin
