#include "core/command_registry.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace dovrin {

void CommandRegistry::add(std::string name, SyncCommand run) {
  if (contains(name)) throw std::logic_error("command registered twice: " + name);
  commands_.emplace(std::move(name), Entry{std::move(run), nullptr});
}

void CommandRegistry::add_async(std::string name, AsyncCommand run) {
  if (contains(name)) throw std::logic_error("command registered twice: " + name);
  commands_.emplace(std::move(name), Entry{nullptr, std::move(run)});
}

bool CommandRegistry::contains(std::string_view name) const { return commands_.find(name) != commands_.end(); }

std::vector<std::string> CommandRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(commands_.size());
  for (const auto& [name, entry] : commands_) out.push_back(name);
  return out;
}

void CommandRegistry::invoke(std::string_view name, const Json& args, Reply reply) const {
  auto it = commands_.find(name);
  if (it == commands_.end()) {
    reply(CommandResult::error("Unknown command `" + std::string(name) + "`."));
    return;
  }
  static const Json kNoArguments = Json::object();
  const Json& arguments = args.is_null() ? kNoArguments : args;
  if (!arguments.is_object()) {
    reply(CommandResult::error("invalid args for command `" + std::string(name) +
                               "`: expected an object of arguments, found " + json_read::type_name(arguments)));
    return;
  }
  const CommandArgs decoded(arguments, std::string(name));
  try {
    if (it->second.run_sync) {
      reply(it->second.run_sync(decoded));
    } else {
      it->second.run_async(decoded, std::move(reply));
    }
  } catch (const InvalidArgs& error) {
    reply(CommandResult::error(error.what()));
  } catch (const std::exception& error) {
    // A fault in a command must never take the host down with it.
    reply(CommandResult::error("Command `" + std::string(name) + "` failed: " + error.what()));
  }
}

CommandResult CommandRegistry::invoke_and_wait(std::string_view name, const Json& args) const {
  // Most commands answer before invoke returns; a mutex nobody else holds costs far less
  // than a promise, whose first answer goes through a once-only flag.
  struct Outcome {
    std::mutex guard;
    std::condition_variable answered;
    std::optional<CommandResult> result;
  };
  auto outcome = std::make_shared<Outcome>();
  invoke(name, args, [outcome](CommandResult result) {
    const std::lock_guard lock(outcome->guard);
    outcome->result = std::move(result);
    outcome->answered.notify_one();
  });
  std::unique_lock lock(outcome->guard);
  outcome->answered.wait(lock, [&outcome] { return outcome->result.has_value(); });
  return *std::move(outcome->result);
}

}  // namespace dovrin
