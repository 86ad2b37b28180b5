#pragma once

// The one wiring every engine command shares: read `params`, validate, compute, answer
// the result as JSON text through its `write_json`.

#include <optional>
#include <string>
#include <utility>

#include "core/command_registry.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

// `read` throws ReadError on malformed input; `validate` gives the first failing check's
// message; `calculate` is only called with a request that passed.
template <typename Params, typename Result>
void register_engine(CommandRegistry& registry, std::string name, Params (*read)(const Json&),
                     std::optional<std::string> (*validate)(const Params&), Result (*calculate)(const Params&)) {
  registry.add(std::move(name), [read, validate, calculate](const CommandArgs& args) {
    const Params params = args.record("params", read);
    if (std::optional<std::string> failure = validate(params)) return CommandResult::error(*std::move(failure));
    JsonWriter answer;
    write_json(answer, calculate(params));
    return CommandResult::ok_text(answer.take_text());
  });
}

}  // namespace dovrin
