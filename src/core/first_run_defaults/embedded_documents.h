#pragma once

#include <string_view>

namespace dovrin {

// The text of one JSON document of src/core/first_run_defaults, compiled in at build
// time; empty when there is no such document.
std::string_view embedded_document(std::string_view file_name);

}  // namespace dovrin
