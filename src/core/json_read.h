#pragma once

// Typed reading of request records. Every failure throws ReadError with the reason
// text that the command layer puts after "invalid args `...` for command `...`: ".

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace dovrin {

class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_read {

// The JSON type name used in reading errors ("number", "string", "null", ...).
std::string type_name(const Json& value);

// A value as JSON text for an error message, cut to its first characters ("…" marks the
// cut) so that a huge value never makes a huge message.
std::string value_text(const Json& value);

[[noreturn]] void fail_missing(std::string_view key);
[[noreturn]] void fail_type(std::string_view key, std::string_view expected, const Json& found);

// Requires `record` to be an object; `what` names it in the error.
void require_object(const Json& record, std::string_view what);

double number(const Json& record, std::string_view key);
double number_or(const Json& record, std::string_view key, double fallback);
std::string string(const Json& record, std::string_view key);
std::string string_or(const Json& record, std::string_view key, std::string_view fallback);
bool boolean_or(const Json& record, std::string_view key, bool fallback);
// A text that must equal one of `choices` exactly (no trimming, case matters).
std::string string_one_of(const Json& record, std::string_view key, std::initializer_list<std::string_view> choices);
std::string string_one_of_or(const Json& record, std::string_view key, std::initializer_list<std::string_view> choices,
                             std::string_view fallback);

// Reads an optional nested record; absent means `fallback`.
template <typename Record, typename ReadRecord>
Record record_or(const Json& record, std::string_view key, ReadRecord read_record, Record fallback) {
  auto it = record.find(key);
  if (it == record.end()) return fallback;
  require_object(*it, key);
  return read_record(*it);
}

// Reads an optional array of records; absent means empty.
template <typename Record, typename ReadRecord>
std::vector<Record> array_or_empty(const Json& record, std::string_view key, ReadRecord read_record) {
  std::vector<Record> rows;
  auto it = record.find(key);
  if (it == record.end()) return rows;
  if (!it->is_array()) fail_type(key, "an array", *it);
  rows.reserve(it->size());
  for (const Json& row : *it) {
    require_object(row, key);
    rows.push_back(read_record(row));
  }
  return rows;
}

}  // namespace json_read
}  // namespace dovrin
