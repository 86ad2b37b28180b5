#pragma once

// Runs dovrin-cli as a child process with the given standard input, for tests of
// what a caller of the CLI actually sees.

#include <functional>
#include <string>
#include <vector>

namespace dovrin::testing {

struct CliRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// `in_child` runs in the child before the CLI starts (a resource limit, say).
CliRun run_cli(const std::vector<std::string>& arguments, const std::string& input = "",
               const std::function<void()>& in_child = {});

}  // namespace dovrin::testing
