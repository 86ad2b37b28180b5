#pragma once

// The one wiring every engine command shares: read `params`, validate, compute, answer
// the result as JSON text through its `write_json`.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/command_registry.h"
#include "core/json.h"
#include "core/json_nodes.h"
#include "core/json_writer.h"

namespace dovrin {

inline constexpr std::string_view kTooLargeToCompute = "The dimensions are too large to compute. Check the inputs.";

// `read` takes a Json or a JsonNode record and throws ReadError on malformed input;
// `validate` gives the first failing check's message; `calculate` is only called with a
// request that passed. Finite inputs can still overflow: such an answer is an error, never
// a record with null where a number belongs.
template <typename ReadParams, typename Params, typename Result>
void register_engine(CommandRegistry& registry, std::string name, ReadParams read,
                     std::optional<std::string> (*validate)(const Params&), Result (*calculate)(const Params&)) {
  const auto answer = [validate, calculate](const Params& params) {
    if (std::optional<std::string> failure = validate(params)) return CommandResult::error(*std::move(failure));
    JsonWriter answer;
    write_json(answer, calculate(params));
    if (answer.wrote_non_finite()) return CommandResult::error(std::string(kTooLargeToCompute));
    return CommandResult::ok_text(answer.take_text());
  };
  registry.add(
      std::move(name), [read, answer](const CommandArgs& args) { return answer(args.record("params", read)); },
      [read, answer](const JsonNode& args, std::string_view command) {
        return answer(read_argument(args, "params", command, read));
      });
}

}  // namespace dovrin
