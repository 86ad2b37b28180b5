// Any bytes as a store file: loading answers the file's JSON or the built-in default,
// never fails, and what it answers saves and loads back unchanged.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/stores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dovrin-store-load-fuzz";
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / "opening_presets.json", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const dovrin::Json loaded = dovrin::load_store(folder, dovrin::Store::OpeningPresets);
  if (dovrin::save_store(folder, dovrin::Store::OpeningPresets, loaded)) return 0;  // text that is not UTF-8
  if (dovrin::load_store(folder, dovrin::Store::OpeningPresets) != loaded) std::abort();
  return 0;
}
