/*
 * Keeps the named commands in a map whose entries hold a synchronous, an asynchronous or an extra
 * direct runner, and routes calls to them. invoke checks the name and that the arguments are an
 * object, then replies once. invoke_and_wait turns that reply into a return value by waiting on a
 * condition variable. invoke_parsed runs a direct runner on the parsed node when there is one,
 * else rebuilds the arguments as Json.
 */
#include "core/command_registry.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "core/json_file.h"

namespace dovrin {

namespace {

std::string not_an_object_message(std::string_view name, const std::string& found_type) {
  return "invalid args for command `" + std::string(name) + "`: expected an object of arguments, found " + found_type;
}

// The answer to the exception a command has just thrown: a fault in a command must never
// take the host down with it.
CommandResult answer_to_fault(std::string_view name) {
  // Must be called inside a catch block, since the bare throw rethrows the exception being
  // handled.
  try {
    throw;
  } catch (const InvalidArgs& error) {
    // An InvalidArgs text already names the command, so it passes unchanged; other exceptions are
    // prefixed with the command's name.
    return CommandResult::error(error.what());
  } catch (const std::exception& error) {
    return CommandResult::error("Command `" + std::string(name) + "` failed: " + error.what());
  }
}

}  // namespace

void CommandRegistry::add(std::string name, SyncCommand run) {
  // A name registered twice is refused with an exception rather than replacing the first command.
  if (contains(name)) throw std::logic_error("command registered twice: " + name);
  commands_.emplace(std::move(name), Entry{std::move(run), nullptr, nullptr});
}

void CommandRegistry::add(std::string name, SyncCommand run, DirectCommand run_direct) {
  if (contains(name)) throw std::logic_error("command registered twice: " + name);
  // The entry keeps `run` beside `run_direct`, so calls carrying Json arguments still reach the
  // command through invoke.
  commands_.emplace(std::move(name), Entry{std::move(run), nullptr, std::move(run_direct)});
}

void CommandRegistry::add_async(std::string name, AsyncCommand run) {
  if (contains(name)) throw std::logic_error("command registered twice: " + name);
  // run_sync stays null here, which is how invoke picks run_async.
  commands_.emplace(std::move(name), Entry{nullptr, std::move(run), nullptr});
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
  // Null arguments become an empty object, so a command sees missing keys rather than a wrong
  // type.
  static const Json kNoArguments = Json::object();
  const Json& arguments = args.is_null() ? kNoArguments : args;
  if (!arguments.is_object()) {
    reply(CommandResult::error(not_an_object_message(name, json_read::type_name(arguments))));
    return;
  }
  // CommandArgs keeps a reference to `arguments`, which lives at least until invoke returns.
  const CommandArgs decoded(arguments, std::string(name));
  try {
    if (it->second.run_sync) {
      reply(it->second.run_sync(decoded));
    } else {
      // The reply moves into the asynchronous command, which from here on is the one to call it.
      it->second.run_async(decoded, std::move(reply));
    }
  } catch (...) {
    reply(answer_to_fault(name));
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
  // Shared so that the callback, which may be held and called by an asynchronous command on
  // another thread, keeps Outcome alive.
  auto outcome = std::make_shared<Outcome>();
  invoke(name, args, [outcome](CommandResult result) {
    // Setting the result under the lock means the waiter cannot miss the notification between
    // testing its predicate and starting to wait.
    const std::lock_guard lock(outcome->guard);
    outcome->result = std::move(result);
    outcome->answered.notify_one();
  });
  std::unique_lock lock(outcome->guard);
  // The predicate covers both a reply given before this wait began (every synchronous command) and
  // spurious wakeups.
  outcome->answered.wait(lock, [&outcome] { return outcome->result.has_value(); });
  return *std::move(outcome->result);
}

CommandResult CommandRegistry::invoke_parsed(std::string_view name, const JsonNode* args) const {
  auto it = commands_.find(name);
  // An unknown name also takes this path, so it gets the same "Unknown command" answer as invoke
  // gives; the node's source text is read again as Json.
  if (it == commands_.end() || !it->second.run_direct) {
    return invoke_and_wait(name, args ? parse_json(args->source()).value() : Json());
  }
  // Absent or null arguments become an empty object, as in invoke.
  const JsonNode& arguments = !args || args->is_null() ? empty_json_object() : *args;
  if (!arguments.is_object()) return CommandResult::error(not_an_object_message(name, json_read::type_name(arguments)));
  try {
    // Runs on this thread and returns its result directly, with no Reply involved.
    return it->second.run_direct(arguments, name);
  } catch (...) {
    return answer_to_fault(name);
  }
}

}  // namespace dovrin
