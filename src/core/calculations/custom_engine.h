#pragma once

// `calculate_custom`: compute and assemble; a pure function of the validated request.

#include "core/calculations/custom_params.h"
#include "core/calculations/custom_result.h"
#include "core/command_registry.h"

namespace dovrin {

// `params` must have passed validate_custom_structure_params.
CustomStructureResult calculate_custom(const CustomStructureParams& params);

void register_custom_engine_command(CommandRegistry& registry);

}  // namespace dovrin
