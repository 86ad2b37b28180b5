/*
 * Works out the data folder from environment variables through a lookup passed in, so
 * data_dir_from can run on a made-up environment while default_data_dir reads the process's own.
 * It also notes skipped files on standard error and creates the folder on a best-effort basis.
 */
#include "core/data_folder.h"

#include "core/path_text.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <system_error>

namespace dovrin {

namespace {

// A variable set to the empty string counts as unset.
std::optional<std::filesystem::path> non_empty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::filesystem::path> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// The per-user application-data folder of a system that has no APPDATA.
std::optional<std::filesystem::path> user_data_home(const EnvironmentLookup& environment) {
#if defined(__APPLE__)
  // On macOS only HOME is consulted.
  if (auto home = non_empty(environment, "HOME")) return *home / "Library" / "Application Support";
#elif defined(_WIN32)
  // Reached only when APPDATA itself was missing or empty.
  if (auto profile = non_empty(environment, "USERPROFILE")) return *profile / "AppData" / "Roaming";
#else
  // XDG asks to ignore a relative XDG_DATA_HOME.
  if (auto xdg = non_empty(environment, "XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg;
  // The XDG fallback when XDG_DATA_HOME is unset, empty or relative.
  if (auto home = non_empty(environment, "HOME")) return *home / ".local" / "share";
#endif
  return std::nullopt;
}

std::optional<std::filesystem::path> process_environment(const char* name) {
#if defined(_WIN32)
  // The wide variant: the narrow one loses every character outside the code page.
  const std::wstring wide_name(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wide_name.c_str());
#else
  const char* value = std::getenv(name);
#endif
  // Unset gives nullopt; set but empty gives an empty path, which non_empty filters out.
  if (!value) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path data_dir_from(const EnvironmentLookup& environment) {
  // APPDATA is checked first on every platform, not only on Windows.
  if (auto appdata = non_empty(environment, "APPDATA")) return *appdata / kDataFolderName;
  if (auto home = user_data_home(environment)) return *home / kDataFolderName;
  // A relative path, so it resolves against the current working directory.
  return std::filesystem::path(kDataFolderName);
}

std::filesystem::path default_data_dir() { return data_dir_from(process_environment); }

void report_skipped_data_file(const std::filesystem::path& file, std::string_view reason) {
  // The path goes through path_text before it is printed.
  std::cerr << "Skipped " << path_text(file) << ": " << reason << '\n';
}

void ensure_data_dir(const std::filesystem::path& data_dir) {
  std::error_code ignored;
  // The error_code overload keeps a failure from throwing; it surfaces in the read or write that
  // follows.
  std::filesystem::create_directories(data_dir, ignored);
}

}  // namespace dovrin
