#include "core/calculations/piece_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/calculations/engine_text.h"

namespace dovrin {

namespace {

// The forms' names for a top with walls of its own; the engines count it as the top.
constexpr std::array<std::string_view, 4> kMonoTopNames = {"mono-top", "mono top", "mono_top", "monotop"};

std::optional<Piece> named_piece(std::string_view folded) {
  if (folded.starts_with(enum_text(kPieceNames, Piece::riser))) return Piece::riser;
  if (std::ranges::find(kMonoTopNames, folded) != kMonoTopNames.end()) return Piece::top;
  return enum_named(kPieceNames, folded);
}

// The text between the first "-" and the next one, in decimal digits after an optional "+".
std::optional<std::uint64_t> riser_number(std::string_view folded) {
  const std::size_t dash = folded.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view digits = folded.substr(dash + 1);
  digits = digits.substr(0, digits.find('-'));
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (number > (UINT64_MAX - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

}  // namespace

PartName read_part_name(std::string text) {
  const std::string folded = normalized_text(text);
  PartName name{std::move(text), named_piece(folded), std::nullopt};
  if (name.piece == Piece::riser) name.riser_number = riser_number(folded);
  return name;
}

}  // namespace dovrin
