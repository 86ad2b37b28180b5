#pragma once

#include <string>
#include <utility>
#include <variant>

#include "core/json.h"

namespace dovrin {

// A command answers either a JSON value or one human-readable error string.
class CommandResult {
 public:
  static CommandResult ok(Json value) { return CommandResult(std::move(value)); }
  static CommandResult error(std::string message) { return CommandResult(ErrorText{std::move(message)}); }

  bool is_ok() const { return std::holds_alternative<Json>(outcome_); }
  const Json& value() const { return std::get<Json>(outcome_); }
  const std::string& error_message() const { return std::get<ErrorText>(outcome_).text; }

 private:
  struct ErrorText {
    std::string text;
  };
  explicit CommandResult(Json value) : outcome_(std::move(value)) {}
  explicit CommandResult(ErrorText error) : outcome_(std::move(error)) {}

  std::variant<Json, ErrorText> outcome_;
};

}  // namespace dovrin
