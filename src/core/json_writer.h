#pragma once

// Compact JSON text written straight from records, byte for byte what building the same
// values as Json and dumping them gives: members in the order written, numbers with the
// same digits (whole doubles end in ".0"), non-finite numbers as null, strings escaped
// the same way with ill-formed UTF-8 replaced.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dovrin {

class JsonWriter;
void write_json(JsonWriter& out, double value);
void write_json(JsonWriter& out, bool value);
void write_json(JsonWriter& out, const std::string& text);
template <typename Item>
void write_json(JsonWriter& out, const std::vector<Item>& items);

class JsonWriter {
 public:
  // Room for a whole engine answer, so the text grows once.
  JsonWriter() { out_.reserve(4096); }

  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  // A member name of our own: plain ASCII needing no escape.
  JsonWriter& key(std::string_view name);

  JsonWriter& number(double value);
  JsonWriter& boolean(bool value);
  JsonWriter& string(std::string_view text);

  template <typename Value>
  JsonWriter& field(std::string_view name, const Value& value) {
    key(name);
    write_json(*this, value);
    return *this;
  }

  const std::string& text() const { return out_; }
  std::string take_text() { return std::move(out_); }
  // Whether a number that JSON cannot hold was written (as null).
  bool wrote_non_finite() const { return wrote_non_finite_; }

 private:
  void separate() {
    if (needs_comma_) out_ += ',';
  }

  std::string out_;
  bool needs_comma_ = false;
  bool wrote_non_finite_ = false;
};

// The building blocks every record's write_json is made of.
inline void write_json(JsonWriter& out, double value) { out.number(value); }
inline void write_json(JsonWriter& out, bool value) { out.boolean(value); }
inline void write_json(JsonWriter& out, const std::string& text) { out.string(text); }

template <typename Item>
void write_json(JsonWriter& out, const std::vector<Item>& items) {
  out.begin_array();
  for (const Item& item : items) write_json(out, item);
  out.end_array();
}

// `text` as a JSON string, appended to `out`.
void append_json_string(std::string& out, std::string_view text);

}  // namespace dovrin
