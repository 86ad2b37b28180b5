/*
 * Computes a custom structure by passing the validated request through compute_custom_structure
 * and then assemble_custom_result. That calculation is registered as `calculate_custom` together
 * with its reader and its validator.
 */
#include "core/calculations/custom_engine.h"

#include "core/calculations/custom_structure.h"
#include "core/calculations/engine_command.h"

namespace dovrin {

CustomStructureResult calculate_custom(const CustomStructureParams& params) {
  return assemble_custom_result(params, compute_custom_structure(params));
}

void register_custom_engine_command(CommandRegistry& registry) {
  register_engine(
      registry, "calculate_custom", [](const auto& params) { return read_custom_structure_params(params); },
      validate_custom_structure_params, calculate_custom);
}

}  // namespace dovrin
