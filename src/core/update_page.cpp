/*
 * Extracts product-name to version pairs from a page of unknown form. The body is repaired to
 * valid UTF-8 and walked as JSON when it parses. It is then scanned by four regular expressions,
 * all feeding one map where a later entry replaces an earlier one. Every candidate passes through
 * add_entry, which trims both sides and drops pairs whose version is not dotted digits with at
 * least two parts. compare_versions then orders such versions numerically.
 */
#include "core/update_page.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include <re2/re2.h>

#include "core/json_file.h"
#include "core/unicode_text.h"

namespace dovrin {

namespace {

void add_entry(VersionListing& listing, std::string_view name, std::string_view version) {
  std::string trimmed_name = trim_white_space(name);
  std::string trimmed_version = trim_white_space(version);
  if (trimmed_name.empty() || !is_listed_version(trimmed_version)) return;
  // Because of insert_or_assign, matches from the regex passes, which run after the JSON walk,
  // override its entry for the same name.
  listing.insert_or_assign(std::move(trimmed_name), std::move(trimmed_version));
}

// Answers a pointer into `object` only for a string member. Any other type counts as absent.
const Json* text_member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? &*it : nullptr;
}

// Depth is bounded by parse_json, so the recursion is too.
void walk_json(const Json& value, VersionListing& listing) {
  // Within one object the order is: the product-or-name/version pair, then the products and
  // versions members, then every string member read as name → version. Example:
  // {"product":"Dovrin","version":"26.8"} adds Dovrin → 26.8, and also version → 26.8 from the
  // member pass. product → Dovrin is dropped because "Dovrin" is not a version.
  if (value.is_array()) {
    for (const Json& element : value) walk_json(element, listing);
    return;
  }
  if (!value.is_object()) return;
  const Json* name = text_member(value, "product");
  // product wins over name when both are strings.
  if (!name) name = text_member(value, "name");
  if (const Json* version = text_member(value, "version"); name && version) {
    add_entry(listing, name->get_ref<const std::string&>(), version->get_ref<const std::string&>());
  }
  // Only these two members are descended into. Objects or arrays under any other key are not
  // searched.
  for (const char* nested : {"products", "versions"}) {
    if (auto it = value.find(nested); it != value.end()) walk_json(*it, listing);
  }
  for (const auto& [key, member] : value.items()) {
    if (member.is_string()) add_entry(listing, key, member.get_ref<const std::string&>());
  }
}

// List items, bullet lines, two-cell table rows and assignment lines, in this order.
const std::array<RE2, 4>& page_patterns() {
  // Built once on first use. Each pattern captures the name as group 1 and dotted digits as group
  // 2, so add_entry mostly enforces the two-part rule. For example, "Dovrin: 27" matches but is
  // dropped.
  static const std::array<RE2, 4> patterns{{
      RE2(R"((?i)<li[^>]*>\s*([^:<]+?)\s*:\s*([0-9]+(?:\.[0-9]+)*)\s*</li>)"),
      RE2(R"((?im)^\s*[-*]\s*([^:<]+?)\s*:\s*([0-9]+(?:\.[0-9]+)*)\s*$)"),
      RE2(R"((?is)<tr[^>]*>\s*<td[^>]*>\s*([^<]+?)\s*</td>\s*<td[^>]*>\s*([0-9]+(?:\.[0-9]+)*)\s*</td>\s*</tr>)"),
      RE2(R"((?im)^\s*([^=\r\n]+?)\s*=\s*([0-9]+(?:\.[0-9]+)*)\s*$)"),
  }};
  return patterns;
}

void collect_matches(const RE2& pattern, std::string_view text, VersionListing& listing) {
  // groups[0] is the whole match, groups[1] the name, groups[2] the version.
  std::array<re2::StringPiece, 3> groups;
  std::size_t position = 0;
  const re2::StringPiece whole(text.data(), text.size());
  // Matching from an offset of the whole text keeps ^ honest about line starts.
  while (position <= text.size() &&
         pattern.Match(whole, position, text.size(), RE2::UNANCHORED, groups.data(), static_cast<int>(groups.size()))) {
    add_entry(listing, std::string_view(groups[1].data(), groups[1].size()),
              std::string_view(groups[2].data(), groups[2].size()));
    const std::size_t end = static_cast<std::size_t>(groups[0].data() - text.data()) + groups[0].size();
    // An empty match advances one byte so the loop cannot repeat at the same offset. position may
    // then pass size(), which the loop condition stops.
    position = groups[0].empty() ? end + 1 : end;
  }
}

// A part that is not wholly a decimal number fitting in 32 bits reads as 0. "07" is 7, while "7a",
// "" and "4294967296" are 0.
std::uint32_t version_part(std::string_view part) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

// Always answers at least one part. "" gives one empty part, and "26.8." gives "26", "8" and "".
std::vector<std::string_view> split_at_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

VersionListing read_versions_page(std::string_view body) {
  // Malformed bytes become U+FFFD first, so the JSON parser and the regexes only see valid UTF-8.
  const std::string text = to_valid_utf8(body);
  VersionListing listing;
  // A body that does not parse as JSON skips the walk. The pattern passes still run over it.
  if (std::optional<Json> json = parse_json(text)) walk_json(*json, listing);
  for (const RE2& pattern : page_patterns()) collect_matches(pattern, text, listing);
  return listing;
}

bool is_listed_version(std::string_view version) {
  const std::vector<std::string_view> parts = split_at_dots(version);
  // "27" has one part and fails. "26..8" and ".8" fail on their empty part.
  if (parts.size() < 2) return false;
  for (std::string_view part : parts) {
    if (part.empty()) return false;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
    }
  }
  return true;
}

int compare_versions(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> left = split_at_dots(a);
  const std::vector<std::string_view> right = split_at_dots(b);
  // Missing parts count as 0, so 26.8 equals 26.8.0, and 26.10 is greater than 26.9.
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const std::uint32_t x = i < left.size() ? version_part(left[i]) : 0;
    const std::uint32_t y = i < right.size() ? version_part(right[i]) : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace dovrin
