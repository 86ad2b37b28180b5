#include "core/command_json.h"

#include <string>

namespace dovrin {

namespace {

constexpr std::size_t kUnitEscapeLength = 6;  // \uXXXX
constexpr std::string_view kReplacementEscape = "\\ufffd";

// The code unit written by the \uXXXX escape at `at`, or nothing when there is none.
std::optional<char16_t> escaped_unit(std::string_view text, std::size_t at) {
  if (at + kUnitEscapeLength > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  char16_t unit = 0;
  for (const char digit : text.substr(at + 2, 4)) {
    int value = 0;
    if (digit >= '0' && digit <= '9') {
      value = digit - '0';
    } else if (digit >= 'a' && digit <= 'f') {
      value = digit - 'a' + 10;
    } else if (digit >= 'A' && digit <= 'F') {
      value = digit - 'A' + 10;
    } else {
      return std::nullopt;
    }
    unit = static_cast<char16_t>(unit * 16 + value);
  }
  return unit;
}

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `text` with each escape of a lone surrogate replaced by U+FFFD's, which is as long, so
// the parser's positions still point into the caller's text; nothing when there is none.
// Every backslash starts an escape in valid JSON, so escapes are found without tracking
// strings; outside strings the text is malformed whatever is replaced.
std::optional<std::string> with_lone_surrogates_replaced(std::string_view text) {
  std::optional<std::string> replaced;
  std::size_t copied = 0;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
    const std::optional<char16_t> unit = escaped_unit(text, at);
    if (!unit) {
      at += 2;
      continue;
    }
    const std::size_t after = at + kUnitEscapeLength;
    if (is_high_surrogate(*unit)) {
      const std::optional<char16_t> next = escaped_unit(text, after);
      if (next && is_low_surrogate(*next)) {
        at = after + kUnitEscapeLength;
        continue;
      }
    } else if (!is_low_surrogate(*unit)) {
      at = after;
      continue;
    }
    if (!replaced) replaced.emplace().reserve(text.size());
    replaced->append(text.substr(copied, at - copied)).append(kReplacementEscape);
    copied = at = after;
  }
  if (replaced) replaced->append(text.substr(copied));
  return replaced;
}

}  // namespace

std::optional<Json> parse_command_json(std::string_view text, JsonParseFailure* failure) {
  if (const std::optional<std::string> replaced = with_lone_surrogates_replaced(text)) {
    return parse_json(*replaced, failure);
  }
  return parse_json(text, failure);
}

}  // namespace dovrin
