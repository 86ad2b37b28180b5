#pragma once

#include "core/command_registry.h"
#include "core/platform.h"

namespace dovrin {

// File dialogs, the browser and the window: the commands that need the desktop app.
// Without the service they answer that they need it (the CLI case).
void register_desktop_commands(CommandRegistry& registry, const Platform& platform);

}  // namespace dovrin
