#pragma once

// Shared pieces of the custom engine tests: a small valid request, the registry call and
// the JSON case files.

#include "core/calculations/custom_engine.h"
#include "core/command_registry.h"
#include "core/json.h"
#include "test_data.h"

namespace dovrin::testing {

inline constexpr const char* kCustomCommand = "calculate_custom";

inline CommandRegistry custom_registry() {
  CommandRegistry registry;
  register_custom_engine_command(registry);
  return registry;
}

// The base of the case table: a 48 x 48 in box, 6 in walls and slabs, 48 in base walls,
// flat top, nothing else.
inline Json box_48_request() {
  static const Json base = read_test_data("custom_engine_cases.json").at("base");
  return base;
}

// The box request changed by a JSON merge patch (null removes a key).
inline Json patched_box_request(const Json& patch) {
  Json request = box_48_request();
  request.merge_patch(patch);
  return request;
}

inline CommandResult call_calculate_custom(const Json& params) {
  return custom_registry().invoke_and_wait(kCustomCommand, Json{{"params", params}});
}

}  // namespace dovrin::testing
