#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace dovrin {

inline constexpr const char* kDataFolderName = "VelmarCalculators";

// Reads one environment variable as a path; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::filesystem::path>(const char* name)>;

// Where the stores and profiles live: APPDATA + "VelmarCalculators" wherever APPDATA is
// set (it is how tests isolate themselves), else the platform's per-user data folder,
// else "VelmarCalculators" under the current directory when there is no home at all.
std::filesystem::path data_dir_from(const EnvironmentLookup& environment);
std::filesystem::path default_data_dir();

// Creates the folder with its parents when missing. A failure is left to show up as
// the error of the read or write that follows.
void ensure_data_dir(const std::filesystem::path& data_dir);

// Says on standard error why a file of the data folder was passed over (a pipe, a file
// over the size cap, a damaged store), since the user only sees it missing.
void report_skipped_data_file(const std::filesystem::path& file, std::string_view reason);

}  // namespace dovrin
