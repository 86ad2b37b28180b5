// An import file may come from anywhere: any bytes must either fail to read as profiles
// or give profiles that write back and read again unchanged, with a usable file stem.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json_file.h"
#include "core/json_read.h"
#include "core/profiles.h"

namespace {

bool is_usable_stem(const std::string& stem) {
  if (stem.empty() || stem.front() == '_' || stem.back() == '_') return false;
  for (char c : stem) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<dovrin::Json> parsed = dovrin::parse_json(text);
  if (!parsed) return 0;
  std::vector<dovrin::PresetData> profiles;
  try {
    profiles = dovrin::read_preset_list(*parsed);
  } catch (const dovrin::ReadError&) {
    return 0;
  }
  for (const dovrin::PresetData& profile : profiles) {
    if (!is_usable_stem(dovrin::profile_stem(profile.name))) std::abort();
    const dovrin::Json written = dovrin::preset_json(profile);
    const std::optional<std::string> file = dovrin::pretty_json(written);
    if (!file) std::abort();
    const std::optional<dovrin::Json> reread = dovrin::parse_json(*file);
    if (!reread || dovrin::preset_json(dovrin::read_preset(*reread)) != written) std::abort();
  }
  return 0;
}
