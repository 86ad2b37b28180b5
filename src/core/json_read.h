#pragma once

// Typed reading of request records, from a Json value or straight from the parsed text
// (JsonNode): the same readers serve both. Every failure throws ReadError with the reason
// text that the command layer puts after "invalid args `...` for command `...`: ".

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_text.h"
#include "core/json.h"
#include "core/json_nodes.h"

namespace dovrin {

class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_read {

// The JSON type name used in reading errors ("number", "string", "null", ...).
std::string type_name(const Json& value);
std::string type_name(const JsonNode& value);

// A value as JSON text for an error message, cut to its first characters ("…" marks the
// cut) so that a huge value never makes a huge message.
std::string value_text(const Json& value);
std::string value_text(const JsonNode& value);

[[noreturn]] void fail_missing(std::string_view key);
[[noreturn]] void fail_choice(std::string_view key, std::span<const std::string_view> choices,
                              const std::string& found_text);

template <typename Value>
[[noreturn]] void fail_type(std::string_view key, std::string_view expected, const Value& found) {
  throw ReadError("invalid type for `" + std::string(key) + "`: expected " + std::string(expected) + ", found " +
                  type_name(found));
}

// Requires `record` to be an object; `what` names it in the error.
template <typename Value>
void require_object(const Value& record, std::string_view what) {
  if (!record.is_object()) fail_type(what, "an object", record);
}

// The member `key`, or null.
inline const Json* member(const Json& record, std::string_view key) {
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}
inline const JsonNode* member(const JsonNode& record, std::string_view key) { return record.find(key); }

inline double number_value(const Json& value) { return value.get<double>(); }
inline double number_value(const JsonNode& value) { return value.number(); }
inline std::string_view string_value(const Json& value) { return value.get_ref<const std::string&>(); }
inline std::string_view string_value(const JsonNode& value) { return value.text(); }
inline bool boolean_value(const Json& value) { return value.get<bool>(); }
inline bool boolean_value(const JsonNode& value) { return value.boolean(); }

template <typename Value>
double as_number(const Value& value, std::string_view key) {
  if (!value.is_number()) fail_type(key, "a number", value);
  return number_value(value);
}

template <typename Value>
std::string as_string(const Value& value, std::string_view key) {
  if (!value.is_string()) fail_type(key, "a string", value);
  return std::string(string_value(value));
}

// A text that must equal one of the table's texts exactly (no trimming, case matters).
template <typename Value, typename Enum, std::size_t N>
Enum as_enum(const Value& value, std::string_view key, const EnumTexts<Enum, N>& table) {
  if (!value.is_string()) fail_type(key, "a string", value);
  if (const std::optional<Enum> named = enum_named(table, string_value(value))) return *named;
  std::array<std::string_view, N> choices;
  std::transform(table.begin(), table.end(), choices.begin(), [](const EnumText<Enum>& row) { return row.text; });
  fail_choice(key, choices, value_text(value));
}

template <typename Record>
double number(const Record& record, std::string_view key) {
  const auto* value = member(record, key);
  if (!value) fail_missing(key);
  return as_number(*value, key);
}

template <typename Record>
double number_or(const Record& record, std::string_view key, double fallback) {
  const auto* value = member(record, key);
  return value ? as_number(*value, key) : fallback;
}

template <typename Record>
std::string string(const Record& record, std::string_view key) {
  const auto* value = member(record, key);
  if (!value) fail_missing(key);
  return as_string(*value, key);
}

template <typename Record>
std::string string_or(const Record& record, std::string_view key, std::string_view fallback) {
  const auto* value = member(record, key);
  return value ? as_string(*value, key) : std::string(fallback);
}

template <typename Record>
bool boolean_or(const Record& record, std::string_view key, bool fallback) {
  const auto* value = member(record, key);
  if (!value) return fallback;
  if (!value->is_boolean()) fail_type(key, "a boolean", *value);
  return boolean_value(*value);
}

template <typename Record, typename Enum, std::size_t N>
Enum enum_one_of(const Record& record, std::string_view key, const EnumTexts<Enum, N>& table) {
  const auto* value = member(record, key);
  if (!value) fail_missing(key);
  return as_enum(*value, key, table);
}

template <typename Record, typename Enum, std::size_t N>
Enum enum_one_of_or(const Record& record, std::string_view key, const EnumTexts<Enum, N>& table, Enum fallback) {
  const auto* value = member(record, key);
  return value ? as_enum(*value, key, table) : fallback;
}

// Reads an optional nested record; absent means `fallback`.
template <typename Record, typename Value, typename ReadRecord>
Record record_or(const Value& record, std::string_view key, ReadRecord read_record, Record fallback) {
  const auto* value = member(record, key);
  if (!value) return fallback;
  require_object(*value, key);
  return read_record(*value);
}

// Reads an optional array of records; absent means empty.
template <typename Record, typename Value, typename ReadRecord>
std::vector<Record> array_or_empty(const Value& record, std::string_view key, ReadRecord read_record) {
  std::vector<Record> rows;
  const auto* value = member(record, key);
  if (!value) return rows;
  if (!value->is_array()) fail_type(key, "an array", *value);
  rows.reserve(value->size());
  for (const Value& row : *value) {
    require_object(row, key);
    rows.push_back(read_record(row));
  }
  return rows;
}

}  // namespace json_read
}  // namespace dovrin
