#pragma once

// The spellings of an enum's values in requests and answers, kept in one table per enum so
// that reading and writing look up the same texts.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace dovrin {

template <typename Enum>
struct EnumText {
  Enum value;
  std::string_view text;
};

// A value may have several spellings; its first row is the one written.
template <typename Enum, std::size_t N>
using EnumTexts = std::array<EnumText<Enum>, N>;

template <typename Enum, std::size_t N>
constexpr std::string_view enum_text(const EnumTexts<Enum, N>& table, Enum value) {
  for (const EnumText<Enum>& row : table) {
    if (row.value == value) return row.text;
  }
  return {};
}

// The value spelled exactly `text`.
template <typename Enum, std::size_t N>
constexpr std::optional<Enum> enum_named(const EnumTexts<Enum, N>& table, std::string_view text) {
  for (const EnumText<Enum>& row : table) {
    if (row.text == text) return row.value;
  }
  return std::nullopt;
}

}  // namespace dovrin
