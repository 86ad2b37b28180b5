#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dovrin {

// Writes `bytes` to a temporary file beside `target`, flushes it and renames it over
// the target, so readers see the old file or the new one, never a torn one. A target that
// exists but is not a regular file (a device, a pipe) is refused, never replaced.
// Answers the system's error description on failure.
std::optional<std::string> write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Makes a write beyond the process's file-size limit fail with its message ("File too
// large") instead of ending the process. Called once at start-up.
void let_oversized_writes_fail();

// Removes the temporary files that a save killed between writing and renaming left in
// `folder` ("{name}.json.XXXXXX"), once they are older than `min_age`: a younger one may
// belong to a save still running. Anything else is left alone.
void remove_stale_save_temporaries(const std::filesystem::path& folder, std::chrono::seconds min_age);

// The most a whole-file read takes: every file of the data folder is far smaller, and a
// larger one is skipped rather than read into memory.
inline constexpr std::uintmax_t kMaxReadFileBytes = 64ull * 1024 * 1024;

// Reads a whole regular file of at most kMaxReadFileBytes; nullopt with `error` set when it
// cannot be read or is something else (a pipe, a device, a folder), which is never opened.
std::optional<std::string> read_whole_file(const std::filesystem::path& source, std::string* error = nullptr);

// Reads the first `max_bytes` of a regular file (all of a shorter one), so that a file of
// any size costs no more than that; nullopt with `error` set when it cannot be read.
std::optional<std::string> read_file_start(const std::filesystem::path& source, std::size_t max_bytes,
                                           std::string* error = nullptr);

}  // namespace dovrin
