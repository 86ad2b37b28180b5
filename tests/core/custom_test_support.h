#pragma once

// Shared pieces of the custom engine tests: a small valid request, the registry call and
// the JSON case files.

#include "core/calculations/custom_engine.h"
#include "core/command_registry.h"
#include "core/json.h"
#include "test_data.h"

namespace dovrin::testing {

// A 48 x 48 in box, 6 in walls and slabs, 48 in base walls, flat top, nothing else.
inline Json box_48_request() {
  return Json::parse(R"({"l_in": 48, "w_in": 48, "base_height_in": 48, "wall_thickness_in": 6,
    "top_thickness_in": 6, "bottom_thickness_in": 6, "base_extension_in": 0, "top_extension_in": 0,
    "price_per_cy": 100, "unit_weight": 4000})");
}

// The box request changed by a JSON merge patch (null removes a key).
inline Json patched_box_request(const Json& patch) {
  Json request = box_48_request();
  request.merge_patch(patch);
  return request;
}

inline CommandResult call_calculate_custom(const Json& params) {
  CommandRegistry registry;
  register_custom_engine_command(registry);
  return registry.invoke_and_wait("calculate_custom", Json{{"params", params}});
}

}  // namespace dovrin::testing
