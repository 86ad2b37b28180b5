#pragma once

// Runs dovrin-cli as a child process with the given standard input, for tests of
// what a caller of the CLI actually sees.

#include <string>
#include <vector>

namespace dovrin::testing {

struct CliRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

CliRun run_cli(const std::vector<std::string>& arguments, const std::string& input = "");

}  // namespace dovrin::testing
