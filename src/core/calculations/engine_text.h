#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dovrin {

// The engines compare request texts with surrounding white space removed and ASCII
// letters folded to lower case; other letters compare exactly.
std::string normalized_text(std::string_view text);

// Whether the normalized `text` equals one of `choices` (given normalized).
bool normalized_is_one_of(std::string_view text, std::initializer_list<std::string_view> choices);

// "top" and its mono-top spellings, compared normalized.
bool is_top_part_name(std::string_view text);

// "riser", "risers", "riser-3", ...: a normalized text starting with "riser".
bool is_riser_part_name(std::string_view text);

// Joint heights measured from the inside: "inside", "inside-height" or "inside_height".
bool is_inside_joint_height_basis(std::string_view text);

}  // namespace dovrin
