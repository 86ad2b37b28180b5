#pragma once

// Helpers every engine test uses: the JSON case files under tests/data and requests
// rewritten without changing their meaning.

#include <fstream>
#include <string>
#include <vector>

#include "core/json.h"

namespace dovrin::testing {

inline Json read_test_data(const std::string& file_name) {
  std::ifstream file(std::string(DOVRIN_TEST_DATA_DIR) + "/" + file_name);
  return Json::parse(file);
}

// The same JSON with the keys of every object in reverse order.
inline Json with_reversed_keys(const Json& value) {
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(with_reversed_keys(item));
    return out;
  }
  if (!value.is_object()) return value;
  Json out = Json::object();
  std::vector<std::string> keys;
  for (const auto& [key, item] : value.items()) keys.push_back(key);
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) out[*it] = with_reversed_keys(value.at(*it));
  return out;
}

}  // namespace dovrin::testing
