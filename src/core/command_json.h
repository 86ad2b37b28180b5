#pragma once

// The JSON text of a command call: the page's arguments, and the CLI's arguments and
// batch lines.

#include <optional>
#include <string_view>

#include "core/json.h"
#include "core/json_file.h"

namespace dovrin {

// Reads `text` as parse_json does, except that an escape of half a surrogate pair reads
// as U+FFFD. A page's JSON.stringify writes such a half (a form field can hold one) as
// "\ud800", which the JSON parser refuses; no text a page holds may fail its call.
std::optional<Json> parse_command_json(std::string_view text, JsonParseFailure* failure);

}  // namespace dovrin
