#pragma once

// Engine worked examples kept as JSON data: each case patches a base request and states
// the figures, the warnings or the error it must give.

#include <string_view>

#include "core/command_registry.h"
#include "core/json.h"
#include "test_data.h"

namespace dovrin::testing {

// Merges the case's `patch` into `base` (null removes a key), sends it as `params` to
// `command` and checks `error`, or `expect` (exact, by JSON pointer), `near` (relative
// 1e-9), `count` (array sizes) and `warnings`.
void check_engine_case(const CommandRegistry& registry, std::string_view command, const Json& base,
                       const Json& test_case);

// Runs every case of a data file with its `base`.
void check_engine_cases(const CommandRegistry& registry, std::string_view command, std::string_view file_name);

}  // namespace dovrin::testing
