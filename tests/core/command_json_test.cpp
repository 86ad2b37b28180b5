/*
 * Checks parse_command_json on string escapes and nesting. A lone UTF-16 surrogate escape becomes
 * U+FFFD, while a proper high-low pair still combines into one code point. Malformed strings and
 * text outside quotes return nothing with a failure message. Nesting deeper than the limit sets
 * too_deep, and repaired text keeps its object and array layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/command_json.h"

namespace dovrin {
namespace {

TEST(CommandJson, LoneSurrogateEscapesReadAsReplacementCharacters) {
  struct Case {
    std::string text;
    std::optional<std::string> value;  // nothing: refused
  };
  const std::string replacement = "\xEF\xBF\xBD";
  // A surrogate without its partner is replaced on its own, whether it is at the end, before a
  // non-surrogate, or in low-then-high order. The characters after it survive unchanged.
  for (const Case& c : std::initializer_list<Case>{
           {R"("a\ud800b")", "a" + replacement + "b"},
           {R"("a\uDC00b")", "a" + replacement + "b"},
           {R"("end\ud83d")", "end" + replacement},
           {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
           {R"("\ude00\ud83d")", replacement + replacement},
           {R"("\ud800\ud83d\ude00")", replacement + "\xF0\x9F\x98\x80"},
           {R"("\ud800\u0041\n")", replacement + "A\n"},
           {R"("\\ud800")", "\\ud800"},  // an escaped backslash, then plain letters
           {R"("caf\u00e9")", "caf\xC3\xA9"},
           {R"("\ud80")", std::nullopt},
           {R"("\ud800)", std::nullopt},
           {R"(\ud800)", std::nullopt},
           {R"("\x")", std::nullopt},
           {"\"bad \xff\"", std::nullopt},
       }) {
    JsonParseFailure failure;
    const std::optional<Json> parsed = parse_command_json(c.text, &failure);
    if (!c.value) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
      EXPECT_FALSE(failure.message.empty()) << c.text;
      continue;
    }
    ASSERT_TRUE(parsed.has_value()) << c.text << ": " << failure.message;
    EXPECT_EQ(parsed->get<std::string>(), *c.value) << c.text;
  }
}

TEST(CommandJson, RepairedTextKeepsItsShape) {
  const std::optional<Json> parsed = parse_command_json(R"({"note":"x\udc00","list":[1,"\ud800"]})", nullptr);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->dump(), "{\"note\":\"x\xEF\xBF\xBD\",\"list\":[1,\"\xEF\xBF\xBD\"]}");

  JsonParseFailure failure;
  // 600 levels is past the depth limit, so the text is refused even though the string inside it
  // would be repaired.
  EXPECT_FALSE(parse_command_json(std::string(600, '[') + R"("\ud800")" + std::string(600, ']'), &failure));
  EXPECT_TRUE(failure.too_deep);
}

}  // namespace
}  // namespace dovrin
