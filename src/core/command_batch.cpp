#include "core/command_batch.h"

#include <optional>

#include "core/json_file.h"
#include "core/json_writer.h"

namespace dovrin {

namespace {

std::string error_line(std::string_view message) {
  std::string line = "{\"error\":";
  append_json_string(line, message);
  line += '}';
  return line;
}

}  // namespace

std::string answer_batch_line(const CommandRegistry& registry, std::string_view line) {
  JsonParseFailure failure;
  const std::optional<Json> parsed = parse_json(line, &failure);
  if (!parsed && failure.too_deep) {
    return error_line("malformed request line: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  if (!parsed || !parsed->is_object()) return error_line("malformed request line: expected a JSON object");
  const Json& request = *parsed;
  const auto command = request.find("command");
  if (command == request.end() || !command->is_string()) {
    return error_line("malformed request line: `command` must be a string");
  }
  static const Json kNoArguments;
  const auto args = request.find("args");
  const CommandResult result =
      registry.invoke_and_wait(command->get_ref<const std::string&>(), args == request.end() ? kNoArguments : *args);
  if (!result.is_ok()) return error_line(result.error_message());
  std::string answer = "{\"ok\":";
  result.append_json_text(answer);
  answer += '}';
  return answer;
}

}  // namespace dovrin
