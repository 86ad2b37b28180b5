// dovrin-cli: the host's commands without a window, one call or a JSON Lines batch.

#include <iostream>
#include <iterator>
#include <string>

#include "core/commands.h"

namespace {

using dovrin::CommandRegistry;
using dovrin::CommandResult;
using dovrin::Json;

constexpr const char* kUsage =
    "usage: dovrin-cli COMMAND [ARGS_JSON | -]\n"
    "       dovrin-cli batch < requests.jsonl\n"
    "\n"
    "COMMAND runs one host command with the JSON arguments object ARGS_JSON (read from\n"
    "standard input when omitted or '-'); the JSON result goes to standard output.\n"
    "batch reads one {\"command\": NAME, \"args\": OBJECT} per line and answers one\n"
    "{\"ok\": RESULT} or {\"error\": MESSAGE} line per input line.\n";

int usage_error(const std::string& problem) {
  std::cerr << "dovrin-cli: " << problem << "\n" << kUsage;
  return 2;
}

int run_one(const CommandRegistry& registry, const std::string& command, const std::string& args_text) {
  if (!registry.contains(command)) return usage_error("unknown command `" + command + "`");
  const bool no_arguments = args_text.find_first_not_of(" \t\r\n") == std::string::npos;
  Json args = no_arguments ? Json(nullptr) : Json::parse(args_text, nullptr, false);
  if (args.is_discarded()) return usage_error("the arguments are not valid JSON");
  const CommandResult result = registry.invoke_and_wait(command, args);
  if (!result.is_ok()) {
    std::cerr << result.error_message() << "\n";
    return 1;
  }
  std::cout << result.value().dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
  return 0;
}

Json batch_answer(const CommandRegistry& registry, const std::string& line) {
  const Json request = Json::parse(line, nullptr, false);
  if (request.is_discarded() || !request.is_object()) {
    return Json{{"error", "malformed request line: expected a JSON object"}};
  }
  const auto command = request.find("command");
  if (command == request.end() || !command->is_string()) {
    return Json{{"error", "malformed request line: `command` must be a string"}};
  }
  const auto args = request.find("args");
  const CommandResult result =
      registry.invoke_and_wait(command->get<std::string>(), args == request.end() ? Json(nullptr) : *args);
  return result.is_ok() ? Json{{"ok", result.value()}} : Json{{"error", result.error_message()}};
}

int run_batch(const CommandRegistry& registry) {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << batch_answer(registry, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  }
  std::cout.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return usage_error("expected a command");
  const std::string command = argv[1];
  if (command == "-h" || command == "--help") {
    std::cout << kUsage;
    return 0;
  }

  CommandRegistry registry;
  register_all_commands(registry, dovrin::Platform{});

  if (command == "batch") {
    if (argc != 2) return usage_error("batch takes no arguments");
    return run_batch(registry);
  }
  std::string args_text = argc == 3 ? argv[2] : "-";
  if (args_text == "-") args_text.assign(std::istreambuf_iterator<char>(std::cin), {});
  return run_one(registry, command, args_text);
}
