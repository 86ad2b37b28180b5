/*
 * Checks parse_json against fixed compact output. Accepted texts must dump to an exact string;
 * refused texts must return nothing and fill JsonParseFailure with a message and a too_deep flag.
 * Nesting 512 levels deep is accepted and 513 is refused with too_deep set, while other syntax
 * errors leave the flag false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/json_file.h"

namespace dovrin {
namespace {

// For example, nested(2) is "[[]]": n opening brackets followed by n closing ones, n levels deep.
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(JsonText, ReadsAsTheStandardReaderWouldWithinTheDepthLimit) {
  struct Case {
    std::string text;
    std::optional<std::string> written;  // nullopt: refused
    bool too_deep;
  };
  const Case cases[] = {
      {R"({"b": 1, "a": [true, null, -0, 1.5e3, "x"], "c": {}})", R"({"b":1,"a":[true,null,0,1500.0,"x"],"c":{}})", false},
      {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})", false},  // a repeated key keeps its place, takes the last value
      {R"({"x": {"y": {"z": []}}})", R"({"x":{"y":{"z":[]}}})", false},
      {nested(512), nested(512), false},
      {nested(513), std::nullopt, true},
      {"{\"a\": " + nested(600) + "}", std::nullopt, true},
      {"{\"a\": 1,}", std::nullopt, false},
      {"[1] 2", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    JsonParseFailure failure;
    const std::optional<Json> value = parse_json(c.text, &failure);
    if (c.written) {
      ASSERT_TRUE(value.has_value()) << failure.message;
      EXPECT_EQ(value->dump(), *c.written);
    } else {
      EXPECT_FALSE(value.has_value());
      EXPECT_EQ(failure.too_deep, c.too_deep) << failure.message;
      EXPECT_FALSE(failure.message.empty());
    }
  }
}

TEST(JsonText, KeepsEveryMemberOfAWideObjectInOrder) {
  std::string text = "{";
  // A very wide but shallow object, so it tests size and member order rather than depth; only the
  // first and last keys are checked.
  constexpr int kMembers = 150000;
  for (int i = 0; i < kMembers; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  const std::optional<Json> value = parse_json(text);
  ASSERT_TRUE(value.has_value());
  ASSERT_EQ(value->size(), static_cast<std::size_t>(kMembers));
  EXPECT_EQ(value->begin().key(), "k0");
  EXPECT_EQ((--value->end()).key(), "k149999");
}

}  // namespace
}  // namespace dovrin
