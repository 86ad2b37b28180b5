/*
 * Checks dovrin-cli run as a separate process. Bad invocations exit 2 with the usage text, and
 * failing commands exit 1 with one line on standard error. Batch mode answers each input line with
 * one JSON object and carries on past bad lines. Saves into temporary data directories show lone
 * surrogate escapes repaired to U+FFFD. Deeply nested input is refused with a short message and no
 * files written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "core/json.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::run_cli;

TEST(Cli, UsageErrorsExitTwoWithUsage) {
  // Covers no arguments at all, an unknown command, arguments that are not JSON, and batch with a
  // stray extra argument.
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
  // Splits standard output at each newline; text after the last newline is not collected, so each
  // answer must end with one.
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(Json::parse(run.out.substr(start, end - start)));
  }
  // Each of the four input lines gets exactly one answer, including the one that is not JSON and
  // the one without a command, and every answer is an error.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], Json({{"error", "`cmd_exit_app` needs the Dovrin desktop app."}}));
  for (const Json& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
}

TEST(Cli, LoneSurrogateEscapesSaveAsReplacementCharacters) {
  testing::TempDir folder;
  const std::string data_dir = folder.path().string();
  // One save goes through a single call and the other through batch, both into the same folder, so
  // the batch loads read back what each path wrote.
  const auto one = run_cli({"--data-dir", data_dir, "cmd_save_app_ui_state", R"({"data":{"note":"a\ud800"}})"});
  EXPECT_EQ(one.exit_code, 0) << one.err;
  const auto batch = run_cli({"--data-dir", data_dir, "batch"},
                             R"({"command":"cmd_save_custom_form_state","args":{"data":{"note":"\udc00b"}}})" "\n"
                             R"({"command":"cmd_load_app_ui_state"})" "\n"
                             R"({"command":"cmd_load_custom_form_state"})" "\n");
  // Each lone surrogate comes back as U+FFFD, written here as its UTF-8 bytes EF BF BD. The
  // literal is split before b because a \x escape would otherwise swallow the hex digit b.
  EXPECT_EQ(batch.out,
            "{\"ok\":null}\n"
            "{\"ok\":{\"note\":\"a\xEF\xBF\xBD\"}}\n"
            "{\"ok\":{\"note\":\"\xEF\xBF\xBD" "b\"}}\n");
}

// Nested arrays `levels` deep: the shape that used to exhaust the stack.
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(Cli, HostileArgumentsAnswerAnErrorAndChangeNothing) {
  testing::TempDir folder;
  struct Case {
    const char* title;
    std::vector<std::string> arguments;
    std::string input;
    const char* error;
  };
  // The first input is 48000 levels deep. The second puts 512 nested arrays inside the argument
  // object, one level past the limit. The third stays under the limit, so only its exit code,
  // message length and empty folder are checked.
  const Case cases[] = {
      {"deep member followed by another", {"cmd_load_app_ui_state", "-"}, "{\"x\":" + nested(48000) + ",\"y\":1}",
       "invalid args for command `cmd_load_app_ui_state`: the arguments are nested deeper than 512 levels\n"},
      {"a save one level too deep to load back", {"cmd_save_app_ui_state", "-"}, "{\"data\":" + nested(512) + "}",
       "invalid args for command `cmd_save_app_ui_state`: the arguments are nested deeper than 512 levels\n"},
      {"a huge bad hole quoted in part", {"calculate_box", "-"},
       "{\"params\":{\"holes_rect\":[" + nested(400) + "]}}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<std::string> arguments{"--data-dir", folder.path().string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = run_cli(arguments, c.input);
    EXPECT_EQ(run.exit_code, 1);
    if (c.error) {
      EXPECT_EQ(run.err, c.error);
    }
    // Caps the message at 400 bytes so an error that quotes the input cannot echo hundreds of
    // brackets.
    EXPECT_LT(run.err.size(), 400u) << run.err;
    // No case may leave a file in the data directory, the refused save included.
    EXPECT_TRUE(testing::file_names(folder.path()).empty());
  }
}

TEST(Cli, BatchGoesOnAfterADeepLine) {
  const auto run = run_cli({"batch"}, "{\"command\":\"nope\",\"args\":" + nested(100000) + "}\n{\"command\":\"nope\"}\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "{\"error\":\"malformed request line: nested deeper than 512 levels\"}\n"
            "{\"error\":\"Unknown command `nope`.\"}\n");
}

}  // namespace
}  // namespace dovrin
