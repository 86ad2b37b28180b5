// The versions page comes from the network: any bytes must read without a crash, and
// whatever is read must be a well-formed listing.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/update_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const dovrin::VersionListing listing = dovrin::read_versions_page(page);
  for (const auto& [name, version] : listing) {
    if (name.empty() || !dovrin::is_listed_version(version)) std::abort();
    if (dovrin::compare_versions(version, version) != 0) std::abort();
    const int order = dovrin::compare_versions(version, "26.7.18");
    if (order != -dovrin::compare_versions("26.7.18", version)) std::abort();
  }
  return 0;
}
