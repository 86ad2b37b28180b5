#include "core/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/json.h"

namespace dovrin {

namespace {

bool needs_no_escape(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  if (needs_no_escape(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Escapes and UTF-8 repair are rare in our answers: the Json writer does them.
  out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonWriter& JsonWriter::begin_object() {
  separate();
  out_ += '{';
  needs_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::end_object() {
  out_ += '}';
  needs_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  separate();
  out_ += '[';
  needs_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::end_array() {
  out_ += ']';
  needs_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  // One write per member name: names are most of an answer's writes.
  const std::size_t start = out_.size();
  out_.resize(start + (needs_comma_ ? 1 : 0) + name.size() + 3);
  char* at = out_.data() + start;
  if (needs_comma_) *at++ = ',';
  *at++ = '"';
  at = std::copy(name.begin(), name.end(), at);
  *at++ = '"';
  *at = ':';
  needs_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::number(double value) {
  separate();
  needs_comma_ = true;
  if (!std::isfinite(value)) {
    wrote_non_finite_ = true;
    out_ += "null";
    return *this;
  }
  std::array<char, 64> digits;
  // Whole numbers below 1e15 are written with all their digits and ".0"; -0.0 keeps its sign
  // through the digit generator.
  if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value))) {
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(),
                                            static_cast<long long>(value));
    out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    out_ += ".0";
    return *this;
  }
  // The Json writer's own digit generator, so that every digit matches its output.
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  separate();
  needs_comma_ = true;
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  separate();
  needs_comma_ = true;
  append_json_string(out_, text);
  return *this;
}

}  // namespace dovrin
