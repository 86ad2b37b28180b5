/*
 * Moves paths to and from UTF-8 text by copying bytes through std::u8string each way, whatever the
 * native path encoding.
 */
#include "core/path_text.h"

namespace dovrin {

std::string path_text(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path path_from_text(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace dovrin
