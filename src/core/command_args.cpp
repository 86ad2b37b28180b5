/*
 * Builds the messages for arguments that cannot be decoded, and reads typed arguments out of a
 * CommandArgs. Every failure is an InvalidArgs whose text reads "invalid args `key` for command
 * `name`: reason".
 */
#include "core/command_args.h"

#include "core/json_file.h"

namespace dovrin {

namespace {

std::string invalid_args_message(std::string_view argument, std::string_view command, std::string_view reason) {
  std::string message = "invalid args `";
  message.append(argument).append("` for command `").append(command).append("`: ").append(reason);
  return message;
}

}  // namespace

// Names no argument, since the depth limit fails the whole argument object; the limit shown is the
// reader's kMaxJsonDepth.
std::string args_too_deep_message(std::string_view command) {
  std::string message = "invalid args for command `";
  message.append(command).append("`: the arguments are nested deeper than ");
  return message.append(std::to_string(kMaxJsonDepth)).append(" levels");
}

// Shared by CommandArgs::value and read_argument, so a missing key reads the same along both
// paths.
void fail_missing_argument(std::string_view key, std::string_view command) {
  throw InvalidArgs(key, command, "missing field `" + std::string(key) + "`");
}

InvalidArgs::InvalidArgs(std::string_view argument, std::string_view command, std::string_view reason)
    : std::runtime_error(invalid_args_message(argument, command, reason)) {}

const Json& CommandArgs::value(std::string_view key) const {
  auto it = args_.find(key);
  // fail_missing_argument never returns, so `it` is dereferenced only when the key was found.
  if (it == args_.end()) fail_missing_argument(key, command_);
  return *it;
}

std::string CommandArgs::string(std::string_view key) const {
  const Json& raw = value(key);
  if (!raw.is_string()) {
    throw InvalidArgs(key, command_, "expected a string, found " + json_read::type_name(raw));
  }
  return raw.get<std::string>();
}

std::vector<std::uint8_t> CommandArgs::bytes(std::string_view key) const {
  const Json& raw = value(key);
  if (!raw.is_array()) {
    throw InvalidArgs(key, command_, "expected an array of bytes, found " + json_read::type_name(raw));
  }
  std::vector<std::uint8_t> out;
  // One byte per array item, so the final size is known up front.
  out.reserve(raw.size());
  for (const Json& item : raw) {
    // The integer test comes first, so a float such as 1.0 or a string is refused before
    // get<std::int64_t> is tried; the message quotes the offending item.
    if (!item.is_number_integer() || item.get<std::int64_t>() < 0 || item.get<std::int64_t>() > 255) {
      throw InvalidArgs(key, command_, "expected byte values from 0 to 255, found " + json_read::value_text(item));
    }
    out.push_back(static_cast<std::uint8_t>(item.get<std::int64_t>()));
  }
  return out;
}

}  // namespace dovrin
