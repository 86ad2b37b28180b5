#pragma once

#include "core/command_registry.h"

namespace dovrin::app {

class MainWindow;

// The window operations the page's title bar needs (geometry in physical pixels, as the
// page measures monitors), registered as window_* commands.
void register_window_operation_commands(CommandRegistry& registry, MainWindow& window);

}  // namespace dovrin::app
