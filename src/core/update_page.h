#pragma once

// Reading the vendor's versions page, whatever its form: JSON, an HTML list or table,
// or plain text lines.

#include <map>
#include <string>
#include <string_view>

namespace dovrin {

// Product name (trimmed, exact) → version text. A later entry for a name replaces an
// earlier one.
using VersionListing = std::map<std::string, std::string, std::less<>>;

// Entries from the JSON walk first (when the whole body is JSON), then from the list
// item, bullet line, table row and assignment patterns, in that order.
VersionListing read_versions_page(std::string_view body);

// Digits and dots only, at least two parts, none of them empty: 26.8 and 26.8.1, not 27.
bool is_listed_version(std::string_view version);

// Part by part from the left as unsigned 32-bit numbers (a part that is not one counts
// as 0, a missing part too): negative, zero or positive like strcmp.
int compare_versions(std::string_view a, std::string_view b);

}  // namespace dovrin
