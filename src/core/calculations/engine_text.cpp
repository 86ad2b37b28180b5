#include "core/calculations/engine_text.h"

#include <array>

namespace dovrin {

namespace {

// Every Unicode White_Space character, UTF-8 encoded; a pasted no-break space is as
// blank to the user as an ordinary one.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",
    " ",            "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80",
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

std::size_t leading_space_length(std::string_view text) {
  for (std::string_view space : kWhiteSpace) {
    if (text.starts_with(space)) return space.size();
  }
  return 0;
}

std::size_t trailing_space_length(std::string_view text) {
  for (std::string_view space : kWhiteSpace) {
    if (text.ends_with(space)) return space.size();
  }
  return 0;
}

// Every white space starts with a control byte or a UTF-8 lead byte and ends with a control
// byte or a continuation byte; a text without either at its ends needs no search.
bool may_be_space_end(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte >= 0x80;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && may_be_space_end(text.front())) {
    const std::size_t n = leading_space_length(text);
    if (n == 0) break;
    text.remove_prefix(n);
  }
  while (!text.empty() && may_be_space_end(text.back())) {
    const std::size_t n = trailing_space_length(text);
    if (n == 0) break;
    text.remove_suffix(n);
  }
  return text;
}

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string normalized_text(std::string_view text) {
  std::string folded(trimmed(text));
  for (char& c : folded) c = lower_ascii(c);
  return folded;
}

bool normalized_is_one_of(std::string_view text, std::initializer_list<std::string_view> choices) {
  const std::string_view core = trimmed(text);
  for (std::string_view choice : choices) {
    if (core.size() != choice.size()) continue;
    std::size_t i = 0;
    while (i < core.size() && lower_ascii(core[i]) == choice[i]) ++i;
    if (i == core.size()) return true;
  }
  return false;
}

}  // namespace dovrin
