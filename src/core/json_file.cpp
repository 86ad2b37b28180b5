#include "core/json_file.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/atomic_file.h"

namespace dovrin {

namespace {

// Builds the document from the parser's events. Members are gathered per object and the
// object is made once it closes: inserting into an ordered object one member at a time
// searches every key before it (quadratic in the member count) and copies whole subtrees
// whenever its storage grows. Repeated keys are found by a short scan while an object is
// small and through an index of its keys once it is not, so time stays linear.
class DocumentBuilder {
 public:
  bool null() { return add(Json(nullptr)); }
  bool boolean(bool value) { return add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return add(Json(value)); }
  bool string(Json::string_t& value) { return add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(true); }
  bool key(Json::string_t& key) {
    open_[depth_ - 1].key = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    failure_ = {error.what(), false};
    return false;
  }

  bool failed() const { return failure_.has_value(); }
  const JsonParseFailure& failure() const { return *failure_; }
  Json take_document() { return std::move(document_); }

 private:
  static constexpr std::size_t kScannedMembers = 16;

  // Kept for reuse once closed, so that a document's containers share their storage.
  struct OpenContainer {
    bool is_object = false;
    std::vector<std::pair<std::string, Json>> members;  // objects
    std::unordered_map<std::string, std::size_t> member_index;  // beyond kScannedMembers
    std::vector<Json> items;  // arrays
    std::string key;          // the member whose value comes next
  };

  bool open(bool is_object) {
    if (depth_ >= static_cast<std::size_t>(kMaxJsonDepth)) {
      failure_ = {"JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", true};
      return false;
    }
    if (depth_ == open_.size()) open_.emplace_back();
    OpenContainer& container = open_[depth_++];
    container.is_object = is_object;
    return true;
  }

  bool close() {
    OpenContainer& done = open_[--depth_];
    if (!done.is_object) {
      Json array(std::move(done.items));
      done.items = {};
      return add(std::move(array));
    }
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(done.members.size());
    for (auto& [key, value] : done.members) members.emplace_back(std::move(key), std::move(value));
    done.members.clear();
    done.member_index.clear();
    return add(std::move(object));
  }

  // Where the open object holds `key` already, or nothing.
  static std::optional<std::size_t> find_member(OpenContainer& object, const std::string& key) {
    auto& members = object.members;
    if (members.size() <= kScannedMembers) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].first == key) return i;
      }
      return std::nullopt;
    }
    if (object.member_index.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i) object.member_index.try_emplace(members[i].first, i);
    }
    const auto [found, is_new] = object.member_index.try_emplace(key, members.size());
    if (is_new) return std::nullopt;
    return found->second;
  }

  bool add(Json value) {
    if (depth_ == 0) {
      document_ = std::move(value);
      return true;
    }
    OpenContainer& parent = open_[depth_ - 1];
    if (!parent.is_object) {
      parent.items.push_back(std::move(value));
      return true;
    }
    // A repeated key keeps its first place and takes the last value.
    if (const std::optional<std::size_t> found = find_member(parent, parent.key)) {
      parent.members[*found].second = std::move(value);
    } else {
      parent.members.emplace_back(std::move(parent.key), std::move(value));
    }
    return true;
  }

  std::vector<OpenContainer> open_;
  std::size_t depth_ = 0;
  Json document_;
  std::optional<JsonParseFailure> failure_;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text, JsonParseFailure* failure) {
  DocumentBuilder builder;
  const bool parsed = Json::sax_parse(text, &builder);
  if (parsed && !builder.failed()) return builder.take_document();
  if (failure) *failure = builder.failed() ? builder.failure() : JsonParseFailure{"malformed JSON", false};
  return std::nullopt;
}

std::optional<Json> parse_json(std::string_view text, std::string* error) {
  JsonParseFailure failure;
  std::optional<Json> value = parse_json(text, &failure);
  if (!value && error) *error = std::move(failure.message);
  return value;
}

std::optional<std::string> pretty_json(const Json& value, std::string* error) {
  try {
    return value.dump(2);
  } catch (const Json::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::optional<Json> read_json_file(const std::filesystem::path& file, std::string* error) {
  const std::optional<std::string> text = read_whole_file(file, error);
  if (!text) return std::nullopt;
  return parse_json(*text, error);
}

std::optional<std::string> write_json_file(const std::filesystem::path& file, const Json& value,
                                           const SaveFailureTexts& failure) {
  std::string error;
  const std::optional<std::string> text = pretty_json(value, &error);
  if (!text) return std::string(failure.serialize) + error;
  if (auto write_error = write_file_atomically(file, *text)) return std::string(failure.write) + *write_error;
  return std::nullopt;
}

}  // namespace dovrin
