#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dovrin {

// Writes `bytes` to a temporary file beside `target`, flushes it and renames it over
// the target, so readers see the old file or the new one, never a torn one.
// Answers the system's error description on failure.
std::optional<std::string> write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Removes the temporary files that a save killed between writing and renaming left in
// `folder` ("{name}.json.XXXXXX"), once they are older than `min_age`: a younger one may
// belong to a save still running. Anything else is left alone.
void remove_stale_save_temporaries(const std::filesystem::path& folder, std::chrono::seconds min_age);

// Reads a whole file; nullopt with `error` set when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& source, std::string* error = nullptr);

// Reads the first `max_bytes` of a file (all of a shorter one), so that a file of any size,
// or an endless device, costs no more than that; nullopt with `error` set when it cannot be read.
std::optional<std::string> read_file_start(const std::filesystem::path& source, std::size_t max_bytes,
                                           std::string* error = nullptr);

}  // namespace dovrin
