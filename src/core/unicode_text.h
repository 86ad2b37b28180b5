#pragma once

#include <string>
#include <string_view>

namespace dovrin {

// `text` without the Unicode white space around it (a pasted no-break space included).
std::string trim_white_space(std::string_view text);

// `bytes` as UTF-8, every malformed sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

// Whether `bytes` is well-formed UTF-8 (a byte-order mark included).
bool is_utf8(std::string_view bytes);

}  // namespace dovrin
