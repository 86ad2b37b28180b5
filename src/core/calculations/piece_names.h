#pragma once

// The pieces a structure is stacked from, and how request rows name them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/enum_text.h"

namespace dovrin {

enum class Piece { base, riser, top };

inline constexpr EnumTexts<Piece, 3> kPieceNames = {{
    {Piece::base, "base"},
    {Piece::riser, "riser"},
    {Piece::top, "top"},
}};

// A row's `part` text, compared normalized: a riser's name starts with the piece name
// ("risers", "riser-3") and a mono top is the top.
struct PartName {
  std::string text;  // as sent; joint rows echo it
  std::optional<Piece> piece;  // nothing when the text names no piece
  // N of "riser-N…": riser pieces are counted from 0, lowest first.
  std::optional<std::uint64_t> riser_number;
};

PartName read_part_name(std::string text);

}  // namespace dovrin
