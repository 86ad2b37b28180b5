#pragma once

#include <nlohmann/json.hpp>

namespace dovrin {

// Key order is part of every result and file we write, so ordered_json everywhere.
using Json = nlohmann::ordered_json;

}  // namespace dovrin
