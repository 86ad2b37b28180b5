/*
 * Runs engine cases described in JSON: check_engine_cases loads a data file and passes each case
 * with the file's base request to check_engine_case, which builds params by merge patch, invokes
 * the command and compares the answer section by section.
 */
#include "engine_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace dovrin::testing {

namespace {

// Returns a static empty object for an absent key, so a case without that section runs no checks
// and the returned reference stays valid.
const Json& section(const Json& test_case, const char* key) {
  static const Json kNone = Json::object();
  const auto it = test_case.find(key);
  return it == test_case.end() ? kNone : *it;
}

}  // namespace

void check_engine_case(const CommandRegistry& registry, std::string_view command, const Json& base,
                       const Json& test_case) {
  SCOPED_TRACE(test_case.value("name", std::string("unnamed case")));
  Json params = base;
  params.merge_patch(test_case.value("patch", Json::object()));
  const CommandResult result = registry.invoke_and_wait(command, Json{{"params", params}});

  // An error case checks only the message and stops; no figures are looked at.
  if (test_case.contains("error")) {
    ASSERT_FALSE(result.is_ok()) << result.value().dump();
    EXPECT_EQ(result.error_message(), test_case["error"].get<std::string>());
    return;
  }
  ASSERT_TRUE(result.is_ok()) << result.error_message();
  const Json& answer = result.value();
  for (const auto& [pointer, expected] : section(test_case, "expect").items()) {
    EXPECT_EQ(answer.at(Json::json_pointer(pointer)), expected) << pointer;
  }
  for (const auto& [pointer, expected] : section(test_case, "near").items()) {
    const double wanted = expected.get<double>();
    // The tolerance is relative above magnitude 1 and absolute below it: wanted 250 allows 2.5e-7,
    // wanted 0.5 allows 1e-9.
    EXPECT_NEAR(answer.at(Json::json_pointer(pointer)).get<double>(), wanted, 1e-9 * std::max(1.0, std::fabs(wanted)))
        << pointer;
  }
  for (const auto& [pointer, expected] : section(test_case, "count").items()) {
    EXPECT_EQ(answer.at(Json::json_pointer(pointer)).size(), expected.get<std::size_t>()) << pointer;
  }
  if (test_case.contains("warnings")) {
    EXPECT_EQ(answer.at("warnings"), test_case["warnings"]);
  }
}

void check_engine_cases(const CommandRegistry& registry, std::string_view command, std::string_view file_name) {
  const Json data = read_test_data(std::string(file_name));
  for (const Json& test_case : data.at("cases")) check_engine_case(registry, command, data.at("base"), test_case);
}

}  // namespace dovrin::testing
