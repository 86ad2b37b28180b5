#include "core/commands.h"

#include "core/desktop_commands.h"

namespace dovrin {

void register_all_commands(CommandRegistry& registry, const Platform& platform) {
  register_desktop_commands(registry, platform);
}

}  // namespace dovrin
