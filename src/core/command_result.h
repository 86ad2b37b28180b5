#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/json.h"

namespace dovrin {

// A command answers either a JSON value or one human-readable error string.
class CommandResult {
 public:
  static CommandResult ok(Json value) { return CommandResult(std::move(value)); }
  // An answer already written as compact JSON text, as the engines write theirs: callers
  // that pass it on as text never build it as a value.
  static CommandResult ok_text(std::string json_text) { return CommandResult(AnswerText{std::move(json_text)}); }
  static CommandResult error(std::string message) { return CommandResult(ErrorText{std::move(message)}); }

  bool is_ok() const { return !std::holds_alternative<ErrorText>(outcome_); }
  // The answer as a value; a text answer is read on first use.
  const Json& value() const;
  // The answer as compact JSON text with ill-formed UTF-8 replaced, appended to `out`.
  void append_json_text(std::string& out) const;
  std::string json_text() const;
  const std::string& error_message() const { return std::get<ErrorText>(outcome_).text; }

 private:
  struct AnswerText {
    std::string text;
  };
  struct ErrorText {
    std::string text;
  };
  explicit CommandResult(Json value) : outcome_(std::move(value)) {}
  explicit CommandResult(AnswerText answer) : outcome_(std::move(answer)) {}
  explicit CommandResult(ErrorText error) : outcome_(std::move(error)) {}

  std::variant<Json, AnswerText, ErrorText> outcome_;
  mutable std::optional<Json> read_answer_;
};

}  // namespace dovrin
