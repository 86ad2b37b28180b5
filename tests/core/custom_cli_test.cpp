// calculate_custom through dovrin-cli, as a script or another program would call it.

#include <gtest/gtest.h>

#include <sstream>

#include "cli_runner.h"
#include "custom_test_support.h"

namespace dovrin {
namespace {

using testing::run_cli;

// box_48_request comes to 61 cubic feet. The checks also fix the printed key order: total_cf first
// and the empty warnings array last.
TEST(CustomCli, SingleCallPrintsTheResult) {
  const Json args = {{"params", testing::box_48_request()}};
  const auto run = run_cli({"calculate_custom", args.dump()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const Json result = Json::parse(run.out);
  EXPECT_EQ(result.at("total_cf"), 61);
  EXPECT_EQ(result.begin().key(), "total_cf");
  EXPECT_EQ(result.back(), Json::array());  // warnings come last
}

TEST(CustomCli, InvalidRequestExitsOneWithTheMessage) {
  const Json args = {{"params", testing::patched_box_request({{"l_in", 0}})}};
  // The argument "-" makes the CLI read the arguments JSON from standard input.
  const auto run = run_cli({"calculate_custom", "-"}, args.dump());
  EXPECT_EQ(run.exit_code, 1);
  // A validation failure prints the bare message, without the invalid-args prefix used for missing
  // fields, and nothing goes to standard output.
  EXPECT_EQ(run.err, "inside length must be greater than zero\n");
  EXPECT_TRUE(run.out.empty());
}

TEST(CustomCli, BatchAnswersEveryLine) {
  const Json good = {{"command", "calculate_custom"}, {"args", {{"params", testing::box_48_request()}}}};
  const Json invalid = {{"command", "calculate_custom"},
                        {"args", {{"params", testing::patched_box_request({{"w_in", 0}})}}}};
  // The middle request is broken across a newline. Its first half is one malformed line, and the
  // complete invalid request after it is read as its own line, giving three answers.
  const auto run =
      run_cli({"batch"}, good.dump() + "\n{\"command\": \"calculate_custom\", \"args\": \n" + invalid.dump() + "\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<Json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].at("ok").at("total_cf"), 61);
  EXPECT_TRUE(answers[1].contains("error"));
  EXPECT_EQ(answers[2], Json({{"error", "inside width must be greater than zero"}}));
}

}  // namespace
}  // namespace dovrin
