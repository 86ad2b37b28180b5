#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/json.h"

namespace dovrin {
namespace {

using testing::run_cli;

TEST(Cli, UsageErrorsExitTwoWithUsage) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"no_such_command", "{}"}, {"cmd_show_main_window", "{not json"}, {"batch", "extra"}}) {
    const auto run = run_cli(arguments);
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_NE(run.err.find("usage: dovrin-cli"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, CommandErrorsGoToStandardErrorWithExitOne) {
  const auto missing = run_cli({"--data-dir", ::testing::TempDir(), "cmd_save_app_ui_state", "{}"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "invalid args `data` for command `cmd_save_app_ui_state`: missing field `data`\n");

  // Arguments from standard input, as when ARGS_JSON is omitted or "-".
  const auto window = run_cli({"cmd_show_main_window", "-"}, "{}");
  EXPECT_EQ(window.exit_code, 1);
  EXPECT_EQ(window.err, "`cmd_show_main_window` needs the Dovrin desktop app.\n");
}

TEST(Cli, BatchAnswersOneLinePerRequestAndSurvivesMalformedLines) {
  const auto run = run_cli({"batch"},
                           "{\"command\": \"cmd_exit_app\"}\n"
                           "not json\n"
                           "{\"args\": {}}\n"
                           "{\"command\": \"nope\", \"args\": {}}\n");
  EXPECT_EQ(run.exit_code, 0);
  std::vector<Json> lines;
  size_t start = 0;
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(Json::parse(run.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], Json({{"error", "`cmd_exit_app` needs the Dovrin desktop app."}}));
  for (const Json& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
}

}  // namespace
}  // namespace dovrin
