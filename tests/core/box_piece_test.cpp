/*
 * Tests the box piece calculation three ways. The shared worked-example cases run through a
 * registry that holds only the box command. Parsed params are validated directly with non-finite
 * numbers patched in. The CLI binary is run on the base request from box_piece_cases.json.
 */
#include <gtest/gtest.h>

#include <limits>

#include "cli_runner.h"
#include "core/calculations/box_piece.h"
#include "engine_cases.h"

namespace dovrin {
namespace {

constexpr const char* kCommand = "calculate_box";

Json base_request() { return testing::read_test_data("box_piece_cases.json").at("base"); }

TEST(BoxPiece, WorkedExamplesValidationOrderAndReadingErrors) {
  CommandRegistry registry;
  register_box_engine_command(registry);
  testing::check_engine_cases(registry, kCommand, "box_piece_cases.json");
}

// NaN and infinity are set on the parsed struct because JSON text cannot carry them, and each
// check expects the message naming the field that was changed.
TEST(BoxPiece, NumbersThatAreNotFiniteAreInvalid) {
  BoxPieceParams params = read_box_piece_params(base_request());
  params.l_in = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(validate_box_piece_params(params), std::optional<std::string>("inside length must be a valid number"));
  params = read_box_piece_params(base_request());
  params.unit_weight = std::numeric_limits<double>::infinity();
  EXPECT_EQ(validate_box_piece_params(params), std::optional<std::string>("unit weight must be a valid number"));
}

TEST(BoxPiece, AnswersThroughTheCli) {
  const auto run = testing::run_cli({kCommand, Json{{"params", base_request()}}.dump()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The base request from the data file comes to 2 in total_cy.
  EXPECT_EQ(Json::parse(run.out)["total_cy"], 2);
}

}  // namespace
}  // namespace dovrin
