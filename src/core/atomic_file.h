#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dovrin {

// Writes `bytes` to a temporary file beside `target`, flushes it and renames it over
// the target, so readers see the old file or the new one, never a torn one.
// Answers the system's error description on failure.
std::optional<std::string> write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Reads a whole file; nullopt with `error` set when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& source, std::string* error = nullptr);

}  // namespace dovrin
