/*
 * Fills one registry with every command group. CommandRegistry::add throws on a name registered
 * twice, so the groups must use distinct names and this runs once per registry.
 */
#include "core/commands.h"

#include "core/calculations/box_piece.h"
#include "core/calculations/custom_engine.h"
#include "core/calculations/manhole_calculator.h"
#include "core/data_commands.h"
#include "core/desktop_commands.h"

namespace dovrin {

void register_all_commands(CommandRegistry& registry, const Platform& platform) {
  register_desktop_commands(registry, platform);
  register_custom_engine_command(registry);
  register_data_commands(registry, platform);
  register_manhole_engine_command(registry);
  register_box_engine_command(registry);
}

}  // namespace dovrin
