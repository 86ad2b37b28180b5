// The direct writer against dumping the same values through Json, which is what every
// answer was written with before: the bytes must not change.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {
namespace {

// Compact output, non-ASCII bytes left unescaped, and invalid UTF-8 replaced instead of throwing;
// the writer must produce the same bytes.
std::string dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

TEST(JsonWriter, NumbersMatchTheJsonDump) {
  const double kInf = std::numeric_limits<double>::infinity();
  // The values cover signed zero, subnormals, the edges of exact integers in a double, the largest
  // finite magnitudes, infinities and NaN. Whatever dump writes for each, the writer must write
  // the same.
  for (const double value :
       {0.0, -0.0, 1.0, -1.0, 12.0, 0.1, 0.30000000000000004, 12.3456, -2.75, 1e-5, 1.5e-7, 5e-324, 999999999999999.0,
        -999999999999999.0, 1e15, -1e15, 1e16, 9007199254740993.0, 123456789012345678.0, 1.7976931348623157e308,
        -1.7976931348623157e308, 4.94e-322, kInf, -kInf, std::nan("")}) {
    JsonWriter writer;
    writer.number(value);
    EXPECT_EQ(writer.text(), dumped(Json(value))) << value;
  }
}

TEST(JsonWriter, StringsMatchTheJsonDump) {
  // The texts cover control bytes, DEL, broken and cut UTF-8, a lone lead byte, and an embedded
  // NUL kept by giving the length 12.
  for (const std::string& text : {std::string(""), std::string("plain text"), std::string("quote \" and \\ slash /"),
                                 std::string("tab\tnew line\n\x01\x1f\x7f"), std::string("caf\xc3\xa9 \xe2\x98\x83"),
                                 std::string("bad \xff byte"), std::string("cut \xe2\x98"), std::string("\xc3", 1),
                                 std::string("nul \0 inside", 12)}) {
    JsonWriter writer;
    writer.string(text);
    EXPECT_EQ(writer.text(), dumped(Json(text))) << text;
  }
}

TEST(JsonWriter, NestedRecordsKeepTheirOrderAndCommas) {
  JsonWriter writer;
  // field writes a key and its value; the commas between siblings at every depth are checked by
  // the byte comparison below.
  writer.begin_object().field("b", 1.0).key("list").begin_array();
  writer.begin_object().field("z", true).end_object();
  writer.begin_array().end_array();
  writer.end_array().field("names", std::vector<std::string>{"x", "y"}).key("empty").begin_object().end_object();
  writer.end_object();
  const Json expected = Json::parse(R"({"b": 1.0, "list": [{"z": true}, []], "names": ["x", "y"], "empty": {}})");
  EXPECT_EQ(writer.text(), dumped(expected));
}

}  // namespace
}  // namespace dovrin
