#pragma once

// A JSON text read into a flat list of nodes that point into the text: nothing is
// allocated per value, so a request reaches its record without a Json document being
// built and torn down. The reader takes only texts whose meaning is plain and declines
// the rest (string escapes, numbers beyond double range, deep nesting, anything
// malformed); callers read those with the Json parser, whose verdict and messages stand.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dovrin {

class JsonNode {
 public:
  class ItemIterator {
   public:
    explicit ItemIterator(const JsonNode* node) : node_(node) {}
    const JsonNode& operator*() const { return *node_; }
    ItemIterator& operator++() {
      node_ += node_->span_;
      return *this;
    }
    bool operator==(const ItemIterator&) const = default;

   private:
    const JsonNode* node_;
  };

  bool is_null() const { return kind_ == Kind::null; }
  bool is_boolean() const { return kind_ == Kind::boolean; }
  bool is_number() const { return kind_ == Kind::number; }
  bool is_string() const { return kind_ == Kind::string; }
  bool is_array() const { return kind_ == Kind::array; }
  bool is_object() const { return kind_ == Kind::object; }

  bool boolean() const { return boolean_; }
  double number() const { return number_; }
  // A string's characters (the reader takes no escapes, so they are the text's own).
  std::string_view text() const { return source_.substr(1, source_.size() - 2); }
  // The value as written in the text.
  std::string_view source() const { return source_; }

  // Items of an array; members of an object as written, repeated keys included.
  std::size_t size() const { return count_; }
  // An array's items.
  ItemIterator begin() const { return ItemIterator(this + 1); }
  ItemIterator end() const { return ItemIterator(this + span_); }
  // An object's member `key`; the last one when the key repeats, as the Json reader keeps it.
  const JsonNode* find(std::string_view key) const;

 private:
  friend class JsonNodeReader;
  enum class Kind : std::uint8_t { null, boolean, number, string, array, object };

  Kind kind_ = Kind::null;
  bool boolean_ = false;
  std::uint32_t count_ = 0;
  std::uint32_t span_ = 1;  // this node and all below it; an object's members are key and value nodes
  double number_ = 0;
  std::string_view source_;
};

// Reuses its node storage from one text to the next.
class JsonNodeReader {
 public:
  // Deeper texts are declined; no request of ours comes close.
  static constexpr int kMaxDepth = 64;

  // The root of `text`, or null when declined. Valid until the next read, while `text` lives.
  const JsonNode* read(std::string_view text);

 private:
  bool value(int depth);
  bool string();
  bool number();
  bool literal(std::string_view word);
  bool container(int depth, bool is_object);
  void skip_space();
  std::size_t open_node(JsonNode::Kind kind);

  std::vector<JsonNode> nodes_;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
};

// `{}`, for a call that sends no arguments.
const JsonNode& empty_json_object();

}  // namespace dovrin
