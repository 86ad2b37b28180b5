#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/enum_text.h"
#include "core/json_read.h"

namespace dovrin {

// The engines compare request texts with surrounding white space removed and ASCII
// letters folded to lower case; other letters compare exactly.
std::string normalized_text(std::string_view text);

// Whether the normalized `text` equals one of `choices` (given normalized).
bool normalized_is_one_of(std::string_view text, std::initializer_list<std::string_view> choices);

// The record's `key` normalized and looked up in `table` (whose texts are normalized):
// `fallback` when the key is absent or names no value; anything but a string is a ReadError.
template <typename Record, typename Enum, std::size_t N>
Enum read_keyword_or(const Record& record, std::string_view key, const EnumTexts<Enum, N>& table, Enum fallback) {
  const auto* value = json_read::member(record, key);
  if (!value) return fallback;
  return enum_named(table, normalized_text(json_read::as_string(*value, key))).value_or(fallback);
}

}  // namespace dovrin
