#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dovrin {

// Paths cross the command boundary as UTF-8 text on every system.
std::string path_text(const std::filesystem::path& path);
std::filesystem::path path_from_text(std::string_view utf8);

}  // namespace dovrin
