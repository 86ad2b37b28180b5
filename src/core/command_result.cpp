/*
 * Gives a CommandResult's answer either as a value or as JSON text, and converts between the two
 * only when the stored form is not the one asked for.
 */
#include "core/command_result.h"

namespace dovrin {

const Json& CommandResult::value() const {
  if (const auto* answer = std::get_if<AnswerText>(&outcome_)) {
    // Read once and kept in the mutable read_answer_; later calls return the same value.
    if (!read_answer_) read_answer_ = Json::parse(answer->text);
    return *read_answer_;
  }
  return std::get<Json>(outcome_);
}

void CommandResult::append_json_text(std::string& out) const {
  if (const auto* answer = std::get_if<AnswerText>(&outcome_)) {
    out += answer->text;
    return;
  }
  // Compact (indent -1), non-ASCII left unescaped, and ill-formed UTF-8 replaced instead of
  // throwing.
  out += std::get<Json>(outcome_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandResult::json_text() const {
  std::string text;
  append_json_text(text);
  return text;
}

}  // namespace dovrin
