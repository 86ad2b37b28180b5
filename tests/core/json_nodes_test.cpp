// The direct reader against the Json reader: what it takes, it must read exactly as the
// Json reader does; what it declines goes to the Json reader, so declining is always safe
// but must stay rare for plain requests.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "core/json_file.h"
#include "core/json_nodes.h"
#include "core/json_read.h"

namespace dovrin {
namespace {

// Why `node` differs from `value`, or empty when they are the same value.
std::string difference(const JsonNode& node, const Json& value) {
  // Type names are compared first, so the branches below can read value as the node's type.
  if (json_read::type_name(node) != json_read::type_name(value)) {
    return "type " + json_read::type_name(node) + " against " + json_read::type_name(value);
  }
  if (node.is_boolean() && node.boolean() != value.get<bool>()) return "boolean";
  if (node.is_number()) {
    const double expected = value.get<double>();
    // The sign check catches -0 against 0, which compare equal with !=.
    if (node.number() != expected || std::signbit(node.number()) != std::signbit(expected)) return "number";
  }
  if (node.is_string() && node.text() != value.get_ref<const std::string&>()) return "string";
  if (node.is_array()) {
    if (node.size() != value.size()) return "size";
    // Sizes are already equal here, so stepping value's iterator alongside node's items never runs
    // past its end.
    auto item = value.begin();
    for (const JsonNode& node_item : node) {
      if (std::string why = difference(node_item, *item++); !why.empty()) return "item: " + why;
    }
  }
  if (node.is_object()) {
    for (const auto& [key, member] : value.items()) {
      // find must return the member that the Json reader kept, which for a repeated key is the
      // last one.
      const JsonNode* found = node.find(key);
      if (!found) return "no member " + key;
      if (std::string why = difference(*found, member); !why.empty()) return key + ": " + why;
    }
  }
  return "";
}

TEST(JsonNodes, ReadsWhatItTakesAsTheJsonReaderDoes) {
  struct Case {
    std::string text;
    bool taken;
  };
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::string deepest = nested(JsonNodeReader::kMaxDepth);
  // kMaxDepth levels are taken and one more is declined, matching the last two cases.
  const std::string deep = nested(JsonNodeReader::kMaxDepth + 1);
  for (const Case& c : std::initializer_list<Case>{
           {R"({"command":"calculate_box","args":{"params":{"l_in":48,"holes_rect":[[24,24]],"x":null}}})", true},
           {" \t\r\n[1, -2.5, 0.1, 1E2, 2.5e-1, -0, -0.0, 0e5, 123456789012345678901234567890]\n ", true},
           {R"({"a":1,"b":{"c":[true,false,null,{}]},"a":2})", true},  // the last "a" counts
           {R"({"name":"caf\u00e9"})", false},                         // escapes go to the Json reader
           {"{\"name\":\"caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x98\x80\"}", true},
           {"{\"name\":\"bad \xff\"}", false},
           {"{\"name\":\"surrogate \xed\xa0\x80\"}", false},
           {"{\"name\":\"overlong \xc0\xaf\"}", false},
           {"{\"name\":\"cut \xe2\x98\"}", false},
           {"{\"name\":\"tab\there\"}", false},
           {"\xef\xbb\xbf{}", false},
           {"[1e400]", false},
           {"[01]", false},
           {"[1.]", false},
           {"[.5]", false},
           {"[+1]", false},
           {"[1e]", false},
           {"[-]", false},
           {"[1,]", false},
           {R"({"a":1,})", false},
           {R"({"a" 1})", false},
           {"{a:1}", false},
           {"[tru]", false},
           {"[nulls]", false},
           {"{} {}", false},
           {"", false},
           {"   ", false},
           {"\"text\"", true},
           {deepest, true},
           {deep, false},
       }) {
    JsonNodeReader reader;
    const JsonNode* node = reader.read(c.text);
    // Taken means read returns non-null; a null result is what hands the text to the Json reader.
    EXPECT_EQ(node != nullptr, c.taken) << c.text;
    if (!node) continue;
    const std::optional<Json> value = parse_json(c.text);
    // Anything the direct reader takes must also be accepted by parse_json.
    ASSERT_TRUE(value.has_value()) << "taken, but the Json reader refuses: " << c.text;
    EXPECT_EQ(difference(*node, *value), "") << c.text;
    // source() must be the text from the first non-whitespace byte onward; for the second case,
    // start is 4 and the view covers the array without its trailing whitespace.
    const std::size_t start = c.text.find_first_not_of(" \t\r\n");
    EXPECT_EQ(node->source(), std::string_view(c.text).substr(start, node->source().size()));
  }
}

TEST(JsonNodes, ReaderIsReusedAcrossTexts) {
  JsonNodeReader reader;
  ASSERT_NE(reader.read(R"({"a":[1,2,3],"b":"x"})"), nullptr);
  const JsonNode* second = reader.read(R"({"b":"y"})");
  ASSERT_NE(second, nullptr);
  // After reading a second text on the same reader, no member from the first text remains.
  EXPECT_EQ(second->size(), 1u);
  EXPECT_EQ(second->find("a"), nullptr);
  EXPECT_EQ(second->find("b")->text(), "y");
  // The shared empty object stays an empty object after the reader has been reused.
  EXPECT_TRUE(empty_json_object().is_object());
  EXPECT_EQ(empty_json_object().size(), 0u);
}

}  // namespace
}  // namespace dovrin
