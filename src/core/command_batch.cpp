/*
 * Answers one JSON Lines request. The line is first read into JsonNodes and its command name and
 * raw args go to invoke_parsed. When that reader declines, parse_command_json reads the line again
 * and the call goes through invoke_and_wait. Either way the result is written as {"ok":...} or
 * {"error":...} text.
 */
#include "core/command_batch.h"

#include <optional>

#include "core/command_json.h"
#include "core/json_nodes.h"
#include "core/json_writer.h"

namespace dovrin {

namespace {

constexpr std::string_view kNotAnObject = "malformed request line: expected a JSON object";
constexpr std::string_view kCommandNotText = "malformed request line: `command` must be a string";

// The object is built by hand, with append_json_string escaping the message.
std::string error_line(std::string_view message) {
  std::string line = "{\"error\":";
  append_json_string(line, message);
  line += '}';
  return line;
}

std::string answer_line(const CommandResult& result) {
  if (!result.is_ok()) return error_line(result.error_message());
  std::string answer = "{\"ok\":";
  // The result's JSON text is appended as it is, so a text answer is never parsed on its way out.
  result.append_json_text(answer);
  answer += '}';
  return answer;
}

}  // namespace

std::string answer_batch_line(const CommandRegistry& registry, std::string_view line) {
  // Lines are read straight into the engines' records; the Json reader takes the lines the
  // direct reader declines, and has the last word on what is malformed.
  thread_local JsonNodeReader direct_reader;
  // A null result is not a verdict on the line; it falls through to the Json parser below.
  if (const JsonNode* request = direct_reader.read(line)) {
    if (!request->is_object()) return error_line(kNotAnObject);
    const JsonNode* command = request->find("command");
    if (!command || !command->is_string()) return error_line(kCommandNotText);
    return answer_line(registry.invoke_parsed(command->text(), request->find("args")));
  }
  JsonParseFailure failure;
  const std::optional<Json> parsed = parse_command_json(line, &failure);
  // Only the depth failure gets its own message; every other parse failure, and any value that is
  // not an object, is answered kNotAnObject.
  if (!parsed && failure.too_deep) {
    return error_line("malformed request line: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  if (!parsed || !parsed->is_object()) return error_line(kNotAnObject);
  const Json& request = *parsed;
  const auto command = request.find("command");
  if (command == request.end() || !command->is_string()) return error_line(kCommandNotText);
  // A default Json is null, which invoke reads as an empty argument object.
  static const Json kNoArguments;
  const auto args = request.find("args");
  return answer_line(
      registry.invoke_and_wait(command->get_ref<const std::string&>(), args == request.end() ? kNoArguments : *args));
}

}  // namespace dovrin
