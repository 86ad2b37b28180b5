#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.h"
#include "core/json_read.h"

namespace dovrin {

// Raised when a command's arguments cannot be decoded; the registry answers its text
// before the command body has done anything.
class InvalidArgs : public std::runtime_error {
 public:
  InvalidArgs(std::string_view argument, std::string_view command, std::string_view reason);
};

// What a call whose arguments nest deeper than the JSON reader allows is answered.
std::string args_too_deep_message(std::string_view command);

[[noreturn]] void fail_missing_argument(std::string_view key, std::string_view command);

// Decodes the argument `key` of `args` (Json or JsonNode) with `read`, which throws
// ReadError on malformed input.
template <typename Args, typename ReadRecord>
auto read_argument(const Args& args, std::string_view key, std::string_view command, ReadRecord read) {
  const auto* raw = json_read::member(args, key);
  if (!raw) fail_missing_argument(key, command);
  try {
    return read(*raw);
  } catch (const ReadError& error) {
    throw InvalidArgs(key, command, error.what());
  }
}

// The camelCase argument object of one call, decoded on demand.
class CommandArgs {
 public:
  CommandArgs(const Json& args, std::string command) : args_(args), command_(std::move(command)) {}

  const std::string& command() const { return command_; }

  std::string string(std::string_view key) const;
  // Any JSON value, which must be present (a store's `data`).
  const Json& value(std::string_view key) const;
  // An array of byte values 0-255 (`pdfBytes`).
  std::vector<std::uint8_t> bytes(std::string_view key) const;

  // Decodes a record with `read`, which throws ReadError on malformed input.
  template <typename ReadRecord>
  auto record(std::string_view key, ReadRecord read) const {
    return read_argument(args_, key, command_, read);
  }

 private:
  const Json& args_;
  std::string command_;
};

}  // namespace dovrin
