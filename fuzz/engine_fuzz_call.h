#pragma once

// One engine command fed with arbitrary bytes: the bytes are parsed as JSON and sent as
// `params`. The command must answer a result that serialises to valid JSON, or a plain
// error text; an escaped exception (reported by the registry as "Command ... failed")
// is a fault, and so is any difference between the answers to the Json value and to the
// same text read directly.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/command_registry.h"
#include "core/json.h"
#include "core/json_nodes.h"

namespace dovrin::fuzzing {

inline void call_engine(const CommandRegistry& registry, const std::string& command, const std::uint8_t* data,
                        std::size_t size) {
  Json params = Json::parse(data, data + size, nullptr, false);
  if (params.is_discarded()) return;
  const CommandResult result = registry.invoke_and_wait(command, Json{{"params", std::move(params)}});
  // Read straight from the text, the same bytes must get the same answer, byte for byte.
  const std::string args_text = "{\"params\":" + std::string(reinterpret_cast<const char*>(data), size) + "}";
  JsonNodeReader direct_reader;
  if (const JsonNode* args = direct_reader.read(args_text)) {
    const CommandResult direct = registry.invoke_parsed(command, args);
    if (direct.is_ok() != result.is_ok()) std::abort();
    if (result.is_ok() ? direct.json_text() != result.json_text() : direct.error_message() != result.error_message()) {
      std::abort();
    }
  }
  if (result.is_ok()) {
    if (Json::parse(result.value().dump(), nullptr, false).is_discarded()) std::abort();
    return;
  }
  const std::string& message = result.error_message();
  if (message.empty() || message.starts_with("Command `")) std::abort();
}

}  // namespace dovrin::fuzzing
