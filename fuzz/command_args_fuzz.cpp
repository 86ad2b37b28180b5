// Any bytes as the arguments of any command: the first byte picks the command from the
// registry, the rest is the arguments text. Every call must answer a result or a
// message, with the stores in a scratch data folder.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_json.h"
#include "core/commands.h"

namespace {

const dovrin::CommandRegistry& registry() {
  static const dovrin::CommandRegistry commands = [] {
    dovrin::Platform platform;  // no window, dialogs, browser or network: those commands answer errors
    platform.data_dir = std::filesystem::temp_directory_path() / "dovrin-command-args-fuzz";
    dovrin::CommandRegistry made;
    dovrin::register_all_commands(made, platform);
    return made;
  }();
  return commands;
}

// Every command but those that read or write the file their path argument names (the
// user's choice in a dialog): a fuzzer must not write over the machine's files.
std::vector<std::string> fuzzed_commands() {
  std::vector<std::string> names = registry().names();
  std::erase_if(names, [](const std::string& name) { return name == "cmd_export_presets" || name == "cmd_import_presets"; });
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::vector<std::string> names = fuzzed_commands();
  const std::string& command = names[data[0] % names.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::optional<dovrin::Json> args = dovrin::parse_command_json(text, nullptr);
  if (!args) return 0;
  const dovrin::CommandResult result = registry().invoke_and_wait(command, *args);
  if (!result.is_ok() && result.error_message().empty()) std::abort();
  return 0;
}
