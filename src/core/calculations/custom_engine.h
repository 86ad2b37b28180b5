#pragma once

// `calculate_custom`: read, validate, compute, assemble; a pure function of the request.

#include <string>
#include <variant>

#include "core/calculations/custom_params.h"
#include "core/calculations/custom_result.h"
#include "core/command_registry.h"

namespace dovrin {

// The result, or the validation message of the first failing check.
std::variant<CustomStructureResult, std::string> calculate_custom(const CustomStructureParams& params);

void register_custom_engine_command(CommandRegistry& registry);

}  // namespace dovrin
