#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_args.h"
#include "core/command_result.h"
#include "core/json.h"
#include "core/json_nodes.h"

namespace dovrin {

// Called exactly once with the outcome of a call; an asynchronous command may call it
// from another thread, so callers that care about threads marshal it themselves.
using Reply = std::function<void(CommandResult)>;

using SyncCommand = std::function<CommandResult(const CommandArgs&)>;
using AsyncCommand = std::function<void(const CommandArgs&, Reply)>;
// The same command reading its argument object straight from the parsed text; `command`
// is the name it was called by.
using DirectCommand = std::function<CommandResult(const JsonNode& args, std::string_view command)>;

// The named commands the page and the CLI reach the host through.
class CommandRegistry {
 public:
  void add(std::string name, SyncCommand run);
  // For commands called in bulk: `run_direct` answers exactly what `run` answers.
  void add(std::string name, SyncCommand run, DirectCommand run_direct);
  // For commands that wait on something slow (the network): they start their work and
  // answer later, while other calls are served.
  void add_async(std::string name, AsyncCommand run);

  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

  // `args` is the camelCase argument object; null stands for "no arguments".
  void invoke(std::string_view name, const Json& args, Reply reply) const;
  // Waits for asynchronous commands too; for callers without an event loop.
  CommandResult invoke_and_wait(std::string_view name, const Json& args) const;
  // The same answer for arguments read from text (`args` null for none): without building
  // them as Json when the command reads them directly.
  CommandResult invoke_parsed(std::string_view name, const JsonNode* args) const;

 private:
  struct Entry {
    SyncCommand run_sync;
    AsyncCommand run_async;
    DirectCommand run_direct;
  };
  std::map<std::string, Entry, std::less<>> commands_;
};

}  // namespace dovrin
