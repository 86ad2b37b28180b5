/*
 * Helpers that build read-error messages. type_name and value_text work on both a Json value and a
 * JsonNode; the fail_ helpers throw ReadError for a missing field or for a value outside a fixed
 * set of choices.
 */
#include "core/json_read.h"

#include "core/json_file.h"

namespace dovrin::json_read {

std::string type_name(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    // All three number kinds share one name, so messages never show how a number is stored.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number";
    // Any other kind, such as binary, reads as "value".
    default: return "value";
  }
}

std::string type_name(const JsonNode& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "boolean";
  if (value.is_string()) return "string";
  if (value.is_array()) return "array";
  if (value.is_object()) return "object";
  return "number";
}

std::string value_text(const Json& value) {
  constexpr std::size_t kMaxShown = 80;
  // The replace handler writes invalid UTF-8 as replacement characters instead of throwing, so a
  // message can always be built.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= kMaxShown) return text;
  std::size_t cut = kMaxShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  text.resize(cut);
  return text + "\u2026";
}

std::string value_text(const JsonNode& value) {
  // Written as the Json writer spells it (numbers, spacing), not as sent.
  return value_text(parse_json(value.source()).value());
}

void fail_missing(std::string_view key) {
  throw ReadError("missing field `" + std::string(key) + "`");
}

void fail_choice(std::string_view key, std::span<const std::string_view> choices, const std::string& found_text) {
  std::string expected;
  for (std::string_view choice : choices) {
    if (!expected.empty()) expected += ", ";
    // Each choice is written as a quoted, escaped JSON string: choices a and b give "a", "b".
    expected += Json(choice).dump();
  }
  throw ReadError("invalid value for `" + std::string(key) + "`: expected one of " + expected + ", found " +
                  found_text);
}

}  // namespace dovrin::json_read
