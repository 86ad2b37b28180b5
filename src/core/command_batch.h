#pragma once

// The JSON Lines batch: one {"command": NAME, "args": OBJECT} request per line, one
// {"ok": RESULT} or {"error": MESSAGE} answer per line.

#include <string>
#include <string_view>

#include "core/command_registry.h"

namespace dovrin {

// The answer to one request line, without its line end.
std::string answer_batch_line(const CommandRegistry& registry, std::string_view line);

}  // namespace dovrin
