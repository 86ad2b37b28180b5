/*
 * Reads a JSON text into a flat vector of nodes in document order, each container followed by
 * everything inside it. span_ counts a node plus all nodes below it, so a whole subtree is skipped
 * by pointer arithmetic. A recursive descent appends nodes as it goes; a container is appended
 * before its children, and its count, span and source are filled in only when it closes. Escaped
 * strings, ill-formed UTF-8, numbers outside double range and nesting deeper than kMaxDepth make
 * read answer null. empty_json_object keeps one parsed `{}` alive for the program's run.
 */
#include "core/json_nodes.h"

#include <charconv>
#include <cmath>

namespace dovrin {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 character at `at` that does not start with an
// ASCII byte, or 0 when ill-formed (the Json reader refuses those).
std::size_t utf8_length(const char* at, const char* end) {
  // Bytes past `end` read as 0, which is no continuation byte. A character cut off at the end of
  // the text therefore counts as ill-formed, and nothing past the end is read.
  const auto byte = [&](std::size_t i) { return at + i < end ? static_cast<unsigned char>(at[i]) : 0; };
  const unsigned char lead = byte(0);
  // Lead bytes C2–DF start two-byte characters; C0 and C1 could only give overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return is_continuation(byte(1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // For three bytes, E0 needs a second byte of A0 or more to exclude overlong forms. ED needs
    // one of 9F or less to exclude UTF-16 surrogates.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return is_continuation(byte(1), low, high) && is_continuation(byte(2)) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // For four bytes, F0 needs a second byte of 90 or more to exclude overlong forms. F4 needs one
    // of 8F or less, which keeps code points at or below U+10FFFF.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return is_continuation(byte(1), low, high) && is_continuation(byte(2)) && is_continuation(byte(3)) ? 4 : 0;
  }
  return 0;
}

}  // namespace

// Walks the members as key and value node pairs: the value follows its key, and the next key lies
// past the value's span. Every member is visited and the last match kept; in {"a":1,"a":2} the
// result is the node for 2.
const JsonNode* JsonNode::find(std::string_view key) const {
  const JsonNode* found = nullptr;
  const JsonNode* member = this + 1;
  for (std::uint32_t i = 0; i < count_; ++i) {
    const JsonNode* value = member + 1;
    if (member->text() == key) found = value;
    member = value + value->span_;
  }
  return found;
}

const JsonNode* JsonNodeReader::read(std::string_view text) {
  // clear keeps the vector's capacity, so later reads reuse the storage. It also invalidates every
  // node from the previous read.
  nodes_.clear();
  at_ = text.data();
  end_ = text.data() + text.size();
  skip_space();
  if (!value(0)) return nullptr;
  skip_space();
  // The root is the first node appended. Trailing text, as in `1 2`, declines the whole read.
  return at_ == end_ ? nodes_.data() : nullptr;
}

void JsonNodeReader::skip_space() {
  while (at_ < end_ && is_space(*at_)) ++at_;
}

// Answers an index, not a reference, because later emplace_back calls may move the vector's
// storage. The empty source is replaced once the value's extent is known.
std::size_t JsonNodeReader::open_node(JsonNode::Kind kind) {
  JsonNode& node = nodes_.emplace_back();
  node.kind_ = kind;
  node.source_ = std::string_view(at_, 0);
  return nodes_.size() - 1;
}

bool JsonNodeReader::value(int depth) {
  if (at_ == end_) return false;
  switch (*at_) {
    case '{': return container(depth + 1, true);
    case '[': return container(depth + 1, false);
    case '"': return string();
    case 't': return literal("true");
    case 'f': return literal("false");
    case 'n': return literal("null");
    // Anything else is tried as a number, which also declines stray characters.
    default: return number();
  }
}

bool JsonNodeReader::container(int depth, bool is_object) {
  // Depth counts containers, with the root container at 1. So kMaxDepth nested containers are
  // accepted, and one more is declined.
  if (depth > kMaxDepth) return false;
  const char* start = at_;
  const std::size_t index = open_node(is_object ? JsonNode::Kind::object : JsonNode::Kind::array);
  const char close = is_object ? '}' : ']';
  ++at_;
  skip_space();
  std::uint32_t count = 0;
  if (at_ < end_ && *at_ == close) {
    ++at_;
  } else {
    while (true) {
      if (is_object) {
        // Keys also go through string(), so each key becomes a node right before its value; this
        // is the pair layout find relies on.
        if (at_ == end_ || *at_ != '"' || !string()) return false;
        skip_space();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        skip_space();
      }
      if (!value(depth)) return false;
      ++count;
      skip_space();
      if (at_ == end_) return false;
      if (*at_ == close) {
        ++at_;
        break;
      }
      // Only a comma or the closing bracket may follow a value. A trailing comma, as in [1,],
      // fails because the next value() sees ']' and cannot read it as a number.
      if (*at_ != ',') return false;
      ++at_;
      skip_space();
    }
  }
  // The node is fetched again by index because its children may have reallocated nodes_. span_
  // includes the node itself, so for [1,2] it is 3.
  JsonNode& node = nodes_[index];
  node.count_ = count;
  node.span_ = static_cast<std::uint32_t>(nodes_.size() - index);
  node.source_ = std::string_view(start, static_cast<std::size_t>(at_ - start));
  return true;
}

// Scans to the closing quote without decoding. A backslash declines the text, and so do raw
// control characters below 0x20, which JSON forbids unescaped.
bool JsonNodeReader::string() {
  const char* start = at_;
  ++at_;
  while (at_ < end_) {
    const auto byte = static_cast<unsigned char>(*at_);
    if (byte == '"') {
      ++at_;
      // The node is added only once the closing quote is found, so its source covers both quotes
      // and text() strips them.
      JsonNode& node = nodes_[open_node(JsonNode::Kind::string)];
      node.source_ = std::string_view(start, static_cast<std::size_t>(at_ - start));
      return true;
    }
    if (byte == '\\' || byte < 0x20) return false;
    if (byte < 0x80) {
      ++at_;
      continue;
    }
    const std::size_t length = utf8_length(at_, end_);
    if (length == 0) return false;
    at_ += length;
  }
  return false;
}

// Checks the JSON number grammar by hand before from_chars converts the same characters: an
// optional minus, no leading zeros, and digits after a dot and after an exponent.
bool JsonNodeReader::number() {
  const char* start = at_;
  if (at_ < end_ && *at_ == '-') ++at_;
  if (at_ == end_ || !is_digit(*at_)) return false;
  // A leading 0 ends the integer part. In "012" the reader stops after the 0, and the caller then
  // fails on the stray digit.
  if (*at_ == '0') {
    ++at_;
  } else {
    while (at_ < end_ && is_digit(*at_)) ++at_;
  }
  bool whole = true;
  if (at_ < end_ && *at_ == '.') {
    whole = false;
    ++at_;
    if (at_ == end_ || !is_digit(*at_)) return false;
    while (at_ < end_ && is_digit(*at_)) ++at_;
  }
  if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
    whole = false;
    ++at_;
    if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
    if (at_ == end_ || !is_digit(*at_)) return false;
    while (at_ < end_ && is_digit(*at_)) ++at_;
  }
  double value = 0;
  const auto [stop, error] = std::from_chars(start, at_, value);
  // from_chars has to consume exactly the checked span. An out-of-range value such as 1e400
  // declines the text.
  if (error != std::errc() || stop != at_ || !std::isfinite(value)) return false;
  // The Json reader keeps a whole number as an integer, so "-0" is plain zero.
  if (whole && value == 0) value = 0;
  JsonNode& node = nodes_[open_node(JsonNode::Kind::number)];
  node.number_ = value;
  node.source_ = std::string_view(start, static_cast<std::size_t>(at_ - start));
  return true;
}

bool JsonNodeReader::literal(std::string_view word) {
  // Only the word itself is compared. Letters right after it, as in `trueish`, are left for the
  // caller's next check to decline.
  if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
  JsonNode& node = nodes_[open_node(word == "null" ? JsonNode::Kind::null : JsonNode::Kind::boolean)];
  node.boolean_ = word == "true";
  node.source_ = std::string_view(at_, word.size());
  at_ += word.size();
  return true;
}

const JsonNode& empty_json_object() {
  // The reader is static, so the node it answers, which points into its storage and into the
  // literal, stays valid for the program's run. The initialisation runs once, as for any
  // function-local static.
  static const JsonNode* const kEmpty = [] {
    static JsonNodeReader reader;
    return reader.read("{}");
  }();
  return *kEmpty;
}

}  // namespace dovrin
