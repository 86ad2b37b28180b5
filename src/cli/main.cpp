// dovrin-cli: the host's commands without a window, one call or a JSON Lines batch.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <QCoreApplication>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "core/atomic_file.h"
#include "core/command_args.h"
#include "core/command_batch.h"
#include "core/command_json.h"
#include "core/commands.h"
#include "core/data_folder.h"
#include "core/path_text.h"
#include "net/qt_http_client.h"

namespace {

using dovrin::CommandRegistry;
using dovrin::CommandResult;
using dovrin::Json;

// The usage text goes to standard output for -h or --help, and to standard error after every usage
// error.
constexpr const char* kUsage =
    "usage: dovrin-cli [--data-dir DIR] COMMAND [ARGS_JSON | -]\n"
    "       dovrin-cli [--data-dir DIR] batch < requests.jsonl\n"
    "\n"
    "--data-dir DIR keeps the stores and profiles in DIR instead of the user's data folder.\n"
    "COMMAND runs one host command with the JSON arguments object ARGS_JSON (read from\n"
    "standard input when omitted or '-'); the JSON result goes to standard output.\n"
    "batch reads one {\"command\": NAME, \"args\": OBJECT} per line and answers one\n"
    "{\"ok\": RESULT} or {\"error\": MESSAGE} line per input line.\n";

// Prints the problem and the usage text to standard error. Status 2 marks a malformed call, while
// run_one answers 1 for a command that ran and failed.
int usage_error(const std::string& problem) {
  std::cerr << "dovrin-cli: " << problem << "\n" << kUsage;
  return 2;
}

// The command name is checked before any JSON is parsed, so an unknown command is reported as a
// usage error even when its arguments are also bad.
int run_one(const CommandRegistry& registry, const std::string& command, const std::string& args_text) {
  if (!registry.contains(command)) return usage_error("unknown command `" + command + "`");
  // Arguments that are empty or only whitespace, such as an empty standard input, count as none
  // and become a JSON null rather than a parse error.
  const bool no_arguments = args_text.find_first_not_of(" \t\r\n") == std::string::npos;
  dovrin::JsonParseFailure failure;
  const std::optional<Json> args = no_arguments ? Json(nullptr) : dovrin::parse_command_json(args_text, &failure);
  // Nesting that is too deep is reported with the command's own message and status 1. Any other
  // parse failure is a usage error with status 2.
  if (!args && !failure.too_deep) return usage_error("the arguments are not valid JSON");
  if (!args) {
    std::cerr << dovrin::args_too_deep_message(command) << "\n";
    return 1;
  }
  const CommandResult result = registry.invoke_and_wait(command, *args);
  if (!result.is_ok()) {
    std::cerr << result.error_message() << "\n";
    return 1;
  }
  // Out at once: ending the program may still wait for background work to wind down.
  std::cout << result.json_text() << std::endl;
  return 0;
}

// Checks the C stream's descriptor with the platform's isatty, and tells a terminal apart from a
// pipe or file.
bool is_terminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}

// Answers collect in `answers`, one answer and a newline for each input line, and are written by
// one fwrite and a flush. The answers therefore keep the order of the input lines.
int run_batch(const CommandRegistry& registry) {
  // Unsyncing the C++ streams from stdio speeds getline on std::cin. Output goes through fwrite on
  // stdout, not std::cout, so the two never interleave.
  std::ios::sync_with_stdio(false);
  // Someone typing requests sees each answer at once; a pipe gets them in large writes.
  const bool answer_each_line = is_terminal(stdout);
  // Through a pipe, the answers are written each time they reach 64 KiB (1 << 16 bytes).
  constexpr std::size_t kWriteSize = 1 << 16;
  std::string answers;
  const auto write_answers = [&answers] {
    std::fwrite(answers.data(), 1, answers.size(), stdout);
    std::fflush(stdout);
    answers.clear();
  };
  std::string line;
  while (std::getline(std::cin, line)) {
    // Drops the carriage return of a CRLF line, so Windows-style input is read like LF input.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    answers += dovrin::answer_batch_line(registry, line);
    answers += '\n';
    if (answer_each_line || answers.size() >= kWriteSize) write_answers();
  }
  // Writes whatever the last chunk left. This writes nothing when the input was empty.
  write_answers();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Done before any store is written, so a write past the file-size limit returns an error instead
  // of ending the program.
  dovrin::let_oversized_writes_fail();
  std::vector<std::string> words(argv + 1, argv + argc);
  dovrin::Platform platform;
  platform.data_dir = dovrin::default_data_dir();
  // --data-dir is recognised only as the first word. It and its folder are removed, so that the
  // words left are COMMAND and an optional ARGS_JSON.
  if (!words.empty() && words.front() == "--data-dir") {
    if (words.size() < 2 || words[1].empty()) return usage_error("--data-dir needs a folder");
    platform.data_dir = dovrin::path_from_text(words[1]);
    words.erase(words.begin(), words.begin() + 2);
  }
  // One or two words must remain: a command, or a command and its arguments.
  if (words.empty() || words.size() > 2) return usage_error("expected a command");
  const std::string command = words[0];
  if (command == "-h" || command == "--help") {
    std::cout << kUsage;
    return 0;
  }

  // The network client needs an application object; only the program name is passed,
  // so no argument of ours is taken for a Qt option.
  int qt_argc = 1;
  QCoreApplication application(qt_argc, argv);
  dovrin::net::QtHttpClient http;
  platform.http = &http;
  CommandRegistry registry;
  register_all_commands(registry, platform);

  if (command == "batch") {
    if (words.size() != 1) return usage_error("batch takes no arguments");
    return run_batch(registry);
  }
  // When ARGS_JSON is missing it is treated as '-', and the arguments are read from standard input
  // up to end of file.
  std::string args_text = words.size() == 2 ? words[1] : "-";
  if (args_text == "-") args_text.assign(std::istreambuf_iterator<char>(std::cin), {});
  return run_one(registry, command, args_text);
}
