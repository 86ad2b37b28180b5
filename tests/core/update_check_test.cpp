#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <thread>

#include <QByteArray>
#include <QtGlobal>

#include "cli_runner.h"
#include "core/update_check.h"
#include "data_test_support.h"
#include "loopback_server.h"

namespace dovrin {
namespace {

using testing::data_registry;
using testing::http_reply;
using testing::LoopbackServer;
using testing::read_text;
using testing::SilentLoopbackServer;
using testing::TempDir;
using testing::write_text;

Json status(bool success, bool update_available, Json latest, bool skipped, Json error) {
  return {{"success", success},        {"updateAvailable", update_available}, {"currentVersion", "26.7.18"},
          {"latestVersion", latest},   {"productName", "Dovrin"},             {"skipped", skipped},
          {"error", error}};
}

// The check as the CLI runs it: the Qt client, a real socket, the vendor origin from
// the environment.
Json check_through_cli(const std::string& origin, const TempDir& folder) {
  qputenv("DOVRIN_VENDOR_ORIGIN", QByteArray::fromStdString(origin));
  const auto run = testing::run_cli({"--data-dir", (folder / "data").string(), "cmd_check_for_updates", "{}"});
  qunsetenv("DOVRIN_VENDOR_ORIGIN");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return Json::parse(run.out);
}

TEST(UpdateCheck, AnswersEveryReplyFormOfTheVersionsPage) {
  struct Case {
    const char* title;
    std::string reply;
    const char* skipped_before;  // nullptr: nothing skipped
    Json expected;
  };
  const Case cases[] = {
      {"newer in a list item", http_reply(200, "<ul><li>Dovrin: 26.8</li></ul>"), nullptr,
       status(true, true, "26.8", false, nullptr)},
      {"the running version", http_reply(200, "<li>Dovrin: 26.7.18</li>"), nullptr,
       status(true, false, "26.7.18", false, nullptr)},
      {"an older version", http_reply(200, "- Dovrin: 26.7.9"), nullptr, status(true, false, "26.7.9", false, nullptr)},
      {"the skipped version", http_reply(200, "<li>Dovrin: 26.8</li>"), "26.8", status(true, false, "26.8", true, nullptr)},
      {"newer than the skipped one", http_reply(200, "<li>Dovrin: 26.9</li>"), "26.8",
       status(true, true, "26.9", false, nullptr)},
      {"JSON products", http_reply(200, R"({"products": [{"name": "Dovrin", "version": "27.0"}]})"), nullptr,
       status(true, true, "27.0", false, nullptr)},
      {"the second product name", http_reply(200, "Velmar Calculators = 26.10"), nullptr,
       status(true, true, "26.10", false, nullptr)},
      {"other letter case", http_reply(200, "<li>dovrin: 27.0</li>"), nullptr, status(true, false, nullptr, false, nullptr)},
      {"not found", http_reply(404, "<li>Dovrin: 27.0</li>"), nullptr,
       status(false, false, nullptr, false, "Update check returned HTTP 404")},
      {"cut off mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<li>Dovrin", nullptr, nullptr},
      {"an encoding that was not asked for", http_reply(200, "<li>Dovrin: 26.8</li>", "Content-Encoding: gzip\r\n"),
       nullptr,
       status(false, false, nullptr, false,
              "Failed to read update response: the response is encoded (gzip), which was not asked for")},
      {"the encoding that was asked for", http_reply(200, "<li>Dovrin: 26.8</li>", "Content-Encoding: identity\r\n"),
       nullptr, status(true, true, "26.8", false, nullptr)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir folder;
    if (c.skipped_before) {
      skip_update_version(folder / "data", c.skipped_before);
    }
    LoopbackServer server(c.reply);
    const Json answer = check_through_cli(server.origin(), folder);
    if (c.expected.is_null()) {
      EXPECT_EQ(answer["success"], false);
      EXPECT_EQ(answer["error"].get<std::string>().rfind("Failed to read update response: ", 0), 0u) << answer;
    } else {
      EXPECT_EQ(answer, c.expected);
    }
    const std::string request = server.last_request();
    EXPECT_EQ(request.rfind("GET /software-versions/ HTTP/1.1\r\n", 0), 0u) << request;
    for (const char* header : {"\r\nCookie:", "\r\nAuthorization:"}) EXPECT_EQ(request.find(header), std::string::npos);
  }
}

// The row of the silent server waits out the check's time-out, which covers every hop
// together: about 10 s.
TEST(UpdateCheck, RedirectsThatLeadNowhereSayWhy) {
  const auto refused = [](const std::string& target) {
    return "Failed to check for updates: redirect to " + target +
           " refused (only HTTPS addresses are allowed, or HTTP on this computer)";
  };
  TempDir folder;
  const std::string closed_origin = testing::loopback_origin(testing::closed_loopback_port());
  const Json connection_failure = check_through_cli(closed_origin, folder)["error"];
  const SilentLoopbackServer silent;
  const std::pair<std::string, Json> cases[] = {
      {"/software-versions/", "Failed to check for updates: too many redirects"},
      {"http://example.invalid/v", refused("http://example.invalid/v")},
      {"file:///etc/passwd", refused("file:///etc/passwd")},
      {"ftp://example.com/v", refused("ftp://example.com/v")},
      {"data:,Dovrin=27.0", refused("data:,Dovrin=27.0")},
      {closed_origin + "/v", connection_failure},
      {silent.origin() + "/v", "Failed to check for updates: operation timed out"},
  };
  for (const auto& [location, error] : cases) {
    SCOPED_TRACE(location);
    LoopbackServer server(http_reply(302, "", "Location: " + location + "\r\n"));
    EXPECT_EQ(check_through_cli(server.origin(), folder), status(false, false, nullptr, false, error));
  }
}

// Header lines without end meet the time-out (the size limit does not see them). How long
// the answer takes is measured outside the tests: about 10 s.
TEST(UpdateCheck, AHeadThatNeverEndsTimesOut) {
  TempDir folder;
  LoopbackServer server("HTTP/1.1 200 OK\r\n", "X-Filler: " + std::string(400, 'h') + "\r\n");
  EXPECT_EQ(check_through_cli(server.origin(), folder),
            status(false, false, nullptr, false, "Failed to check for updates: operation timed out"));
}

TEST(UpdateCheck, UnreachableRefusedAndOversizedPagesFailInsideTheRecord) {
  TempDir folder;
  const Json unreachable = check_through_cli(testing::loopback_origin(testing::closed_loopback_port()), folder);
  EXPECT_EQ(unreachable["success"], false);
  EXPECT_EQ(unreachable["latestVersion"], nullptr);
  EXPECT_EQ(unreachable["error"].get<std::string>().rfind("Failed to check for updates: ", 0), 0u) << unreachable;

  EXPECT_EQ(check_through_cli("http://vendor.example", folder),
            status(false, false, nullptr, false, std::string("Failed to check for updates: ") + kUrlNotPermitted));

  LoopbackServer huge(http_reply(200, std::string(10 * 1024 * 1024, 'x') + "<li>Dovrin: 27.0</li>"));
  const auto started = std::chrono::steady_clock::now();
  const Json oversized = check_through_cli(huge.origin(), folder);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  EXPECT_EQ(oversized, status(false, false, nullptr, false,
                              "Failed to read update response: the response is larger than 2097152 bytes"));
  RecordProperty("ten_megabyte_page_ms", static_cast<int>(elapsed.count()));
}

// Holds the request until released or stopped, to watch the command from outside.
class GatedClient : public HttpClient {
 public:
  HttpResponse get(const std::string&, std::chrono::milliseconds, std::size_t, std::stop_token stop) override {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    HttpResponse response;
    if (changed_.wait(lock, stop, [this] { return released_; })) {
      response.status = 200;
      response.body = "<li>Dovrin: 26.8</li>";
    } else {
      response.request_error = "stopped";
    }
    return response;
  }
  void wait_until_entered() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool entered_ = false;
  bool released_ = false;
};

TEST(UpdateCheck, RunsOnAWorkerWhileOtherCommandsAreServed) {
  TempDir folder;
  GatedClient client;
  const CommandRegistry registry = data_registry(folder.path(), &client);
  std::promise<std::pair<Json, std::thread::id>> answered;
  registry.invoke("cmd_check_for_updates", nullptr, [&answered](CommandResult result) {
    answered.set_value({result.value(), std::this_thread::get_id()});
  });
  client.wait_until_entered();
  EXPECT_TRUE(registry.invoke_and_wait("cmd_load_app_ui_state", nullptr).is_ok());
  client.release();
  const auto [answer, thread] = answered.get_future().get();
  EXPECT_EQ(answer, status(true, true, "26.8", false, nullptr));
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(UpdateCheck, ClosingTheRegistryStopsARunningCheck) {
  TempDir folder;
  GatedClient client;
  std::promise<Json> answered;
  {
    const CommandRegistry registry = data_registry(folder.path(), &client);
    registry.invoke("cmd_check_for_updates", nullptr,
                    [&answered](CommandResult result) { answered.set_value(result.value()); });
    client.wait_until_entered();
  }
  EXPECT_EQ(answered.get_future().get(),
            status(false, false, nullptr, false, "Failed to check for updates: stopped"));
}

// Answers a page, after a stop has been asked while it was on its way.
class StoppedWhileAnsweringClient : public HttpClient {
 public:
  explicit StoppedWhileAnsweringClient(std::stop_source& source) : source_(source) {}
  HttpResponse get(const std::string&, std::chrono::milliseconds, std::size_t, std::stop_token) override {
    source_.request_stop();
    HttpResponse response;
    response.status = 200;
    response.body = "<li>Dovrin: 26.8</li>";
    return response;
  }

 private:
  std::stop_source& source_;
};

TEST(UpdateCheck, AStopAskedWhileThePageArrivesEndsTheCheck) {
  TempDir folder;
  std::stop_source source;
  StoppedWhileAnsweringClient client(source);
  EXPECT_EQ(check_for_updates(client, folder.path(), source.get_token()),
            status(false, false, nullptr, false, "Failed to check for updates: the check was stopped"));
}

TEST(UpdateCheck, SkippedVersionIsKeptTrimmedBesideOtherSettings) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  const auto skip = [&](const char* version) {
    return registry.invoke_and_wait("cmd_skip_update_version", Json{{"version", version}}).value();
  };
  const Json not_given = {{"success", false}, {"error", "No update version was provided."}, {"reason", nullptr}};
  EXPECT_EQ(skip(""), not_given);
  EXPECT_EQ(skip(" \t"), not_given);
  EXPECT_FALSE(std::filesystem::exists(folder / "update_settings.json"));

  write_text(folder / "update_settings.json", R"({"other": 1, "skippedUpdateVersion": "26.7"})");
  EXPECT_EQ(skip(" 26.8 "), Json({{"success", true}, {"error", nullptr}, {"reason", "Update version skipped"}}));
  EXPECT_EQ(read_text(folder / "update_settings.json"), "{\n  \"other\": 1,\n  \"skippedUpdateVersion\": \"26.8\"\n}");

  write_text(folder / "file", "");
  const Json failed = skip_update_version(folder / "file", "26.8");
  EXPECT_EQ(failed["success"], false);
  EXPECT_EQ(failed["error"].get<std::string>().rfind("Failed to write update settings: ", 0), 0u) << failed;
  EXPECT_EQ(failed["reason"], nullptr);
}

TEST(UpdateCheck, OnlyAVersionLikeTextIsSkipped) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  const auto skip = [&](const std::string& version) {
    return registry.invoke_and_wait("cmd_skip_update_version", Json{{"version", version}}).value();
  };
  const auto stored = [&] { return Json::parse(read_text(folder / "update_settings.json"))["skippedUpdateVersion"]; };

  for (const std::string& version : {std::string("v27.0-beta+2"), std::string(64, '9')}) {
    EXPECT_EQ(skip(version)["success"], true) << version;
    EXPECT_EQ(stored(), version);
  }
  const Json not_a_version = {
      {"success", false}, {"error", "The update version is not a version number."}, {"reason", nullptr}};
  for (const std::string& version :
       {std::string(65, '9'), std::string("beta"), std::string("-26.8"), std::string("26.8/../27"),
        std::string("26.8 27.0"), std::string("26,8"), std::string("26.8\n\"evil\"")}) {
    EXPECT_EQ(skip(version), not_a_version) << version;
    EXPECT_EQ(stored(), std::string(64, '9'));
  }
}

}  // namespace
}  // namespace dovrin
