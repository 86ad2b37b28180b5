#include "core/json_read.h"

namespace dovrin::json_read {

std::string type_name(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number";
    default: return "value";
  }
}

std::string value_text(const Json& value) {
  constexpr std::size_t kMaxShown = 80;
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= kMaxShown) return text;
  std::size_t cut = kMaxShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  text.resize(cut);
  return text + "\u2026";
}

void fail_missing(std::string_view key) {
  throw ReadError("missing field `" + std::string(key) + "`");
}

void fail_type(std::string_view key, std::string_view expected, const Json& found) {
  throw ReadError("invalid type for `" + std::string(key) + "`: expected " + std::string(expected) +
                  ", found " + type_name(found));
}

void require_object(const Json& record, std::string_view what) {
  if (!record.is_object()) fail_type(what, "an object", record);
}

namespace {

const Json* find(const Json& record, std::string_view key) {
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

double as_number(const Json& value, std::string_view key) {
  if (!value.is_number()) fail_type(key, "a number", value);
  return value.get<double>();
}

std::string as_string(const Json& value, std::string_view key) {
  if (!value.is_string()) fail_type(key, "a string", value);
  return value.get<std::string>();
}

std::string as_choice(const Json& value, std::string_view key, std::initializer_list<std::string_view> choices) {
  std::string text = as_string(value, key);
  std::string expected;
  for (std::string_view choice : choices) {
    if (text == choice) return text;
    if (!expected.empty()) expected += ", ";
    expected += Json(choice).dump();
  }
  throw ReadError("invalid value for `" + std::string(key) + "`: expected one of " + expected + ", found " +
                  value_text(value));
}

}  // namespace

double number(const Json& record, std::string_view key) {
  const Json* value = find(record, key);
  if (!value) fail_missing(key);
  return as_number(*value, key);
}

double number_or(const Json& record, std::string_view key, double fallback) {
  const Json* value = find(record, key);
  return value ? as_number(*value, key) : fallback;
}

std::string string(const Json& record, std::string_view key) {
  const Json* value = find(record, key);
  if (!value) fail_missing(key);
  return as_string(*value, key);
}

std::string string_or(const Json& record, std::string_view key, std::string_view fallback) {
  const Json* value = find(record, key);
  return value ? as_string(*value, key) : std::string(fallback);
}

std::string string_one_of(const Json& record, std::string_view key, std::initializer_list<std::string_view> choices) {
  const Json* value = find(record, key);
  if (!value) fail_missing(key);
  return as_choice(*value, key, choices);
}

std::string string_one_of_or(const Json& record, std::string_view key, std::initializer_list<std::string_view> choices,
                             std::string_view fallback) {
  const Json* value = find(record, key);
  return value ? as_choice(*value, key, choices) : std::string(fallback);
}

bool boolean_or(const Json& record, std::string_view key, bool fallback) {
  const Json* value = find(record, key);
  if (!value) return fallback;
  if (!value->is_boolean()) fail_type(key, "a boolean", *value);
  return value->get<bool>();
}

}  // namespace dovrin::json_read
