/*
 * Tests CommandRegistry dispatch. A synchronous handler returns its value, and the exact error
 * text is checked for missing, mistyped or non-object arguments, unknown commands and handler
 * exceptions. An async handler's Reply is kept and called later by the test.
 */
#include "core/command_registry.h"

#include <gtest/gtest.h>

namespace dovrin {
namespace {

CommandRegistry echo_registry() {
  CommandRegistry registry;
  // args.string reads a required string field, and its failures produce the messages checked
  // below.
  registry.add("echo_name", [](const CommandArgs& args) { return CommandResult::ok(args.string("name")); });
  registry.add("throws", [](const CommandArgs&) -> CommandResult { throw std::runtime_error("boom"); });
  return registry;
}

TEST(CommandRegistry, AnswersResultOrError) {
  const CommandRegistry registry = echo_registry();
  const CommandResult ok = registry.invoke_and_wait("echo_name", Json{{"name", "x"}});
  ASSERT_TRUE(ok.is_ok());
  EXPECT_EQ(ok.value(), "x");

  struct Case {
    const char* command;
    Json args;
    std::string message;
  };
  const Case cases[] = {
      {"echo_name", Json::object(), "invalid args `name` for command `echo_name`: missing field `name`"},
      {"echo_name", Json{{"name", 5}}, "invalid args `name` for command `echo_name`: expected a string, found number"},
      {"echo_name", Json::array(), "invalid args for command `echo_name`: expected an object of arguments, found array"},
      {"nope", nullptr, "Unknown command `nope`."},
      {"throws", nullptr, "Command `throws` failed: boom"},
  };
  for (const Case& c : cases) {
    const CommandResult result = registry.invoke_and_wait(c.command, c.args);
    ASSERT_FALSE(result.is_ok()) << c.command;
    EXPECT_EQ(result.error_message(), c.message);
  }
}

TEST(CommandRegistry, AsyncCommandsAnswerLater) {
  CommandRegistry registry;
  Reply pending;
  // The handler stores the Reply instead of answering, so invoke returns before the callback has
  // run.
  registry.add_async("later", [&pending](const CommandArgs&, Reply reply) { pending = std::move(reply); });
  bool answered = false;
  registry.invoke("later", nullptr, [&answered](CommandResult result) { answered = result.is_ok(); });
  EXPECT_FALSE(answered);
  // Calling the stored Reply delivers the result to the callback that was given to invoke.
  pending(CommandResult::ok(nullptr));
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace dovrin
