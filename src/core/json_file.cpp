#include "core/json_file.h"

#include <stdexcept>

#include "core/atomic_file.h"

namespace dovrin {

namespace {

class TooDeep : public std::runtime_error {
 public:
  TooDeep() : std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels") {}
};

}  // namespace

std::optional<Json> parse_json(std::string_view text, JsonParseFailure* failure) {
  const Json::parser_callback_t limit_depth = [](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth) {
      throw TooDeep();
    }
    return true;
  };
  try {
    return Json::parse(text, limit_depth);
  } catch (const TooDeep& too_deep) {
    if (failure) *failure = {too_deep.what(), true};
  } catch (const std::exception& malformed) {
    if (failure) *failure = {malformed.what(), false};
  }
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

std::optional<Json> read_json_file(const std::filesystem::path& file) {
  const std::optional<std::string> text = read_whole_file(file);
  if (!text) return std::nullopt;
  return parse_json(*text);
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
