// The batch answers of the three engines to thousands of generated requests, faults
// included, byte for byte as recorded in tests/data/engine_answers.txt. Recorded from
// the first JSON path of the engines; rewrite the file only for an intended change:
//   DOVRIN_RECORD_ENGINE_ANSWERS=1 dovrin_core_tests --gtest_filter='EngineAnswers.*'

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculations/box_piece.h"
#include "core/calculations/custom_engine.h"
#include "core/calculations/manhole_calculator.h"
#include "core/command_batch.h"
#include "engine_request_generator.h"

namespace dovrin {
namespace {

using testing::generated_engine_requests;
using testing::text_fingerprint;

// Changing the count or the seed changes the generated requests, so the fixture must be recorded
// again with them.
constexpr std::size_t kRequestCount = 3000;
constexpr std::uint64_t kSeed = 18;
// With 3000 requests, indices 0, 40, 80 and so on up to 2960 keep the full answer text: 75 lines
// in all.
constexpr std::size_t kFullAnswerEvery = 40;  // the rest are kept as fingerprints

// DOVRIN_TEST_DATA_DIR comes from the build; the path is built once during static initialization.
const std::string kFixture = std::string(DOVRIN_TEST_DATA_DIR) + "/engine_answers.txt";

// One fixture line: the fingerprints of the request and of its answer, plus the answer text where
// it was kept; text stays empty otherwise.
struct RecordedAnswer {
  std::uint64_t request = 0;
  std::uint64_t answer = 0;
  std::string text;  // for every kFullAnswerEvery-th request
};

CommandRegistry engine_registry() {
  CommandRegistry registry;
  register_custom_engine_command(registry);
  register_manhole_engine_command(registry);
  register_box_engine_command(registry);
  return registry;
}

// Zero-padded to 16 lowercase hex digits, so every fingerprint has the fixed width read_fixture
// slices on.
std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// Comment and blank lines are skipped; a missing file yields no entries, which the size assertion
// in the test then reports.
std::vector<RecordedAnswer> read_fixture() {
  std::vector<RecordedAnswer> recorded;
  std::ifstream file(kFixture, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.front() == '#') continue;
    RecordedAnswer entry;
    // Layout by position: 16 hex digits, a space, 16 hex digits, and from offset 34 the optional
    // full answer after a second space.
    entry.request = std::strtoull(line.substr(0, 16).c_str(), nullptr, 16);
    entry.answer = std::strtoull(line.substr(17, 16).c_str(), nullptr, 16);
    if (line.size() > 34) entry.text = line.substr(34);
    recorded.push_back(std::move(entry));
  }
  return recorded;
}

// Truncates and rewrites the whole fixture; the header begins with '#' so read_fixture skips it.
void record_fixture(const std::vector<std::string>& requests, const std::vector<std::string>& answers) {
  std::ofstream file(kFixture, std::ios::binary | std::ios::trunc);
  file << "# request fingerprint, answer fingerprint (FNV-1a 64), and every " << kFullAnswerEvery
       << "th answer in full\n";
  for (std::size_t i = 0; i < requests.size(); ++i) {
    file << hex(text_fingerprint(requests[i])) << ' ' << hex(text_fingerprint(answers[i]));
    if (i % kFullAnswerEvery == 0) file << ' ' << answers[i];
    file << '\n';
  }
}

TEST(EngineAnswers, GeneratedRequestsGetTheRecordedBytes) {
  const std::vector<std::string> requests = generated_engine_requests(kRequestCount, kSeed);
  const CommandRegistry registry = engine_registry();
  std::vector<std::string> answers;
  answers.reserve(requests.size());
  // Malformed lines go through answer_batch_line like the rest, and their error answers are part
  // of what is recorded.
  for (const std::string& request : requests) answers.push_back(answer_batch_line(registry, request));

  // Any value of the variable, even an empty one, records instead of checking.
  if (std::getenv("DOVRIN_RECORD_ENGINE_ANSWERS")) {
    record_fixture(requests, answers);
    GTEST_SKIP() << "recorded " << kFixture;
  }

  const std::vector<RecordedAnswer> recorded = read_fixture();
  ASSERT_EQ(recorded.size(), requests.size()) << kFixture;
  std::size_t mismatches = 0;
  // Stops after five fingerprint mismatches so a broad change does not flood the log; full-text
  // mismatches alone do not count toward that limit.
  for (std::size_t i = 0; i < requests.size() && mismatches < 5; ++i) {
    // A request fingerprint mismatch aborts the test, since every later comparison would be
    // against a different request.
    ASSERT_EQ(hex(recorded[i].request), hex(text_fingerprint(requests[i])))
        << "request " << i << " is not the one recorded: the generator changed";
    if (!recorded[i].text.empty()) {
      EXPECT_EQ(recorded[i].text, answers[i]) << "request " << i << ": " << requests[i];
    }
    if (recorded[i].answer != text_fingerprint(answers[i])) {
      ++mismatches;
      ADD_FAILURE() << "request " << i << ": " << requests[i] << "\nanswered: " << answers[i];
    }
  }
}

// The generated requests reach every kind of answer, not just one error over and over.
TEST(EngineAnswers, GeneratedRequestsCoverAnswersAndFaults) {
  const std::vector<std::string> requests = generated_engine_requests(kRequestCount, kSeed);
  const CommandRegistry registry = engine_registry();
  std::size_t ok = 0;
  std::vector<std::string> errors;
  for (const std::string& request : requests) {
    const std::string answer = answer_batch_line(registry, request);
    // Success is judged by the answer's opening bytes; every other answer is kept as error text.
    if (answer.starts_with("{\"ok\":")) {
      ++ok;
    } else {
      errors.push_back(answer);
    }
  }
  // More than a third, that is over 1000 of the 3000 requests, must succeed.
  EXPECT_GT(ok, kRequestCount / 3);
  const auto seen = [&](std::string_view text) {
    for (const std::string& error : errors) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  };
  // Each fragment must occur in at least one error answer, so the generator's faults reach
  // distinct checks rather than one repeated message.
  for (std::string_view text : {"missing field `", "invalid type for `", "invalid value for `", "must be",
                                "malformed request line: expected a JSON object", "nested deeper than",
                                "`command` must be a string", "Unknown command", "expected an object of arguments",
                                "invalid entry in `holes_rect`"}) {
    EXPECT_TRUE(seen(text)) << text;
  }
}

}  // namespace
}  // namespace dovrin
