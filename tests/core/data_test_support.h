/*
 * Test helpers for the data-folder commands: TempDir owns a uniquely named scratch folder under
 * the system temp directory for one test's lifetime, data_registry registers the data commands
 * over a given folder and optional HTTP client, and the file helpers read, write and list files
 * there. A test typically makes a TempDir, builds a registry over its path, invokes commands, then
 * inspects the folder with read_text and file_names.
 */
#pragma once

// Shared pieces of the data-folder tests: a scratch folder that cleans up after itself,
// a registry of the data commands over it, and small file helpers.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_registry.h"
#include "core/data_commands.h"
#include "core/json.h"

namespace dovrin::testing {

class TempDir {
 public:
  // The folder name ends in one draw from std::random_device, and create_directories also makes
  // any missing parents.
  TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("dovrin-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted so exactly one object removes the folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline CommandRegistry data_registry(const std::filesystem::path& data_dir, HttpClient* http = nullptr) {
  Platform platform;
  platform.data_dir = data_dir;
  platform.http = http;
  CommandRegistry registry;
  register_data_commands(registry, platform);
  return registry;
}

// The names of the profiles the folder lists, in the order listed.
inline std::vector<std::string> listed_names(const CommandRegistry& registry) {
  const CommandResult listed = registry.invoke_and_wait("cmd_load_presets", nullptr);
  std::vector<std::string> names;
  for (const Json& preset : listed.value()) names.push_back(preset["name"]);
  return names;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_text(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// Lists only direct entries by name, sorted; a missing folder yields an empty set instead of
// throwing.
inline std::set<std::string> file_names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace dovrin::testing
