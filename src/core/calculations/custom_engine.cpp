#include "core/calculations/custom_engine.h"

#include <optional>

#include "core/calculations/custom_structure.h"

namespace dovrin {

std::variant<CustomStructureResult, std::string> calculate_custom(const CustomStructureParams& params) {
  if (std::optional<std::string> failure = validate_custom_structure_params(params)) return *std::move(failure);
  return assemble_custom_result(params, compute_custom_structure(params));
}

void register_custom_engine_command(CommandRegistry& registry) {
  registry.add("calculate_custom", [](const CommandArgs& args) {
    const CustomStructureParams params = args.record("params", read_custom_structure_params);
    auto outcome = calculate_custom(params);
    if (auto* message = std::get_if<std::string>(&outcome)) return CommandResult::error(std::move(*message));
    return CommandResult::ok(Json(std::get<CustomStructureResult>(outcome)));
  });
}

}  // namespace dovrin
