#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/stores.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::read_text;
using testing::TempDir;

// A store document of about a hundred kilobytes, so that a write takes long enough to
// be interrupted.
Json bulky_document(const std::string& mark) {
  Json rows = Json::array();
  for (int i = 0; i < 1200; ++i) rows.push_back({{"row", i}, {"mark", mark}, {"text", std::string(40, mark[0])}});
  return {{"mark", mark}, {"rows", std::move(rows)}};
}

std::optional<Json> parsed_file(const std::filesystem::path& file) {
  try {
    return Json::parse(read_text(file));
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// A child process saves the application UI state in a loop, alternating two documents,
// until it is killed without warning. The store must hold one of them, whole.
TEST(StoreCrashSafety, SavesKilledAtAnyMomentLeaveTheOldOrTheNewFileWhole) {
  TempDir folder;
  const auto data_dir = folder / "data";
  const Json documents[2] = {bulky_document("a"), bulky_document("b")};
  ASSERT_FALSE(save_store(data_dir, Store::AppUiState, documents[1]));

  std::mt19937 random(20260703);
  std::uniform_int_distribution<int> delay_us(0, 40'000);
  constexpr int kKills = 250;
  int changes_seen = 0;
  Json last = documents[1];
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Children start on alternate documents, so most completed saves change the file.
      for (int save = kill_number;; ++save) save_store(data_dir, Store::AppUiState, documents[save % 2]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const std::optional<Json> stored = parsed_file(data_dir / "app_ui_state.json");
    ASSERT_TRUE(stored && (*stored == documents[0] || *stored == documents[1])) << "after kill " << kill_number;
    changes_seen += *stored != last;
    last = *stored;
    // A kill between naming the finished temporary file and the rename leaves it behind.
    for (const std::string& name : testing::file_names(data_dir)) {
      if (name == "app_ui_state.json") continue;
      EXPECT_TRUE(name.starts_with("app_ui_state.json.")) << name;
      std::filesystem::remove(data_dir / name);
    }
  }
  // The children did get to save, so kills also fell in the middle of saves.
  EXPECT_GT(changes_seen, kKills / 10);
}

}  // namespace
}  // namespace dovrin
