// How request rows name the pieces: trimmed and case-folded, riser names by their start,
// mono top spellings as the top, and the riser piece number after the first dash.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/calculations/piece_names.h"

namespace dovrin {
namespace {

TEST(PartName, ReadsPieceAndRiserNumber) {
  struct Case {
    const char* text;
    std::optional<Piece> piece;
    std::optional<std::uint64_t> riser_number;
  };
  const Case cases[] = {
      {"base", Piece::base, std::nullopt},
      {" BASE\u00a0", Piece::base, std::nullopt},
      {"top", Piece::top, std::nullopt},
      {"TOP", Piece::top, std::nullopt},
      {"mono-top", Piece::top, std::nullopt},
      {" Mono Top ", Piece::top, std::nullopt},
      {"mono_top", Piece::top, std::nullopt},
      {"MonoTop", Piece::top, std::nullopt},
      {"riser", Piece::riser, std::nullopt},
      {"RISERS", Piece::riser, std::nullopt},
      {"  Riser-1 ", Piece::riser, 1},
      {"riser-+12", Piece::riser, 12},
      {"riser-3-left", Piece::riser, 3},
      {"riser-", Piece::riser, std::nullopt},
      {"riser-3b", Piece::riser, std::nullopt},
      {"riser-18446744073709551615", Piece::riser, UINT64_MAX},
      {"riser-18446744073709551616", Piece::riser, std::nullopt},
      {"rise", std::nullopt, std::nullopt},
      {"bases", std::nullopt, std::nullopt},
      {"mono  top", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const PartName name = read_part_name(c.text);
    EXPECT_EQ(name.text, c.text);
    EXPECT_EQ(name.piece, c.piece) << '"' << c.text << '"';
    EXPECT_EQ(name.riser_number, c.riser_number) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace dovrin
