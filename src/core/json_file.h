#pragma once

// JSON files of the data folder: pretty text with two-space indentation and members in
// the order given, replaced atomically on every save.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

namespace dovrin {

// Writing a value back recurses once per level, so files and pages nested deeper than
// this count as malformed instead of exhausting the stack later.
inline constexpr int kMaxJsonDepth = 512;

// Why `text` could not be read as one JSON value.
struct JsonParseFailure {
  std::string message;  // the parser's
  bool too_deep = false;
};

// nullopt, with the reason in `failure`, when `text` is not one JSON value nested at most
// kMaxJsonDepth levels.
std::optional<Json> parse_json(std::string_view text, JsonParseFailure* failure);
// The same, with only the message.
std::optional<Json> parse_json(std::string_view text, std::string* error = nullptr);

// nullopt, with the writer's message in `error`, when the value cannot be written
// (a text that is not UTF-8).
std::optional<std::string> pretty_json(const Json& value, std::string* error = nullptr);

// The parsed file, or nullopt, with the reason in `error`, when it cannot be read or is
// not JSON.
std::optional<Json> read_json_file(const std::filesystem::path& file, std::string* error = nullptr);

// The message prefixes of one kind of save, each ending in ": ".
struct SaveFailureTexts {
  std::string_view serialize;
  std::string_view write;
};

// Writes `value` pretty over `file`; the complete failure message when it could not.
std::optional<std::string> write_json_file(const std::filesystem::path& file, const Json& value,
                                           const SaveFailureTexts& failure);

}  // namespace dovrin
