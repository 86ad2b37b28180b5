/*
 * Fetches the vendor's versions page, picks this product's listed version and compares it with the
 * running build and with the version the user chose to skip. Each answer is a JSON record built
 * here rather than an exception. The skipped version lives under one key of the update settings
 * store: skip_update_version writes it and check_for_updates reads it back.
 * register_update_commands puts both into the command registry and runs the check as a background
 * task whose stop token reaches the HTTP request and the check after parsing.
 */
#include "core/update_check.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/app_identity.h"
#include "core/background_tasks.h"
#include "core/stores.h"
#include "core/unicode_text.h"
#include "core/update_page.h"
#include "core/vendor_site.h"

namespace dovrin {

namespace {

// The page is a few kilobytes; the limits only keep a broken or hostile server from
// holding the check or the memory.
constexpr std::chrono::milliseconds kCheckTimeout{10'000};
// Passed to the HTTP client as the largest body it should accept.
constexpr std::size_t kMaxPageBytes = 2 * 1024 * 1024;

// Looked up in this order. The first name present in the listing decides, even when a later name
// lists a higher version.
constexpr std::string_view kProductNames[] = {"Dovrin", "Velmar Calculators", "Dovrin Velmar Calculators"};
constexpr const char* kSkippedVersionKey = "skippedUpdateVersion";
// Also the length bound of is_version_like, so the store never receives a longer skipped version
// from this file.
constexpr std::size_t kMaxSkippedVersionLength = 64;

// Absent text becomes JSON null, so the key is still present.
Json optional_text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Every check answer carries these seven keys. currentVersion and productName always come from the
// build identity, whatever the page says.
Json status_record(bool success, bool update_available, const std::optional<std::string>& latest, bool skipped,
                   const std::optional<std::string>& error) {
  Json record = Json::object();
  record["success"] = success;
  record["updateAvailable"] = update_available;
  record["currentVersion"] = identity::kProductVersion;
  record["latestVersion"] = optional_text(latest);
  record["productName"] = identity::kProductName;
  record["skipped"] = skipped;
  record["error"] = optional_text(error);
  return record;
}

Json failed_check(std::string error) { return status_record(false, false, std::nullopt, false, std::move(error)); }

// The answer to a skip request: error on failure, reason on success, the other one null.
Json skip_record(bool success, const std::optional<std::string>& error, const std::optional<std::string>& reason) {
  Json record = Json::object();
  record["success"] = success;
  record["error"] = optional_text(error);
  record["reason"] = optional_text(reason);
  return record;
}

// Anything but an object from the store reads as an empty object, so callers can index and assign
// keys without further checks.
Json update_settings(const std::filesystem::path& data_dir) {
  Json settings = load_store(data_dir, Store::UpdateSettings);
  return settings.is_object() ? settings : Json::object();
}

// A non-string or blank stored value counts as no skip at all.
std::optional<std::string> skipped_version(const std::filesystem::path& data_dir) {
  const Json settings = update_settings(data_dir);
  auto it = settings.find(kSkippedVersionKey);
  if (it == settings.end() || !it->is_string()) return std::nullopt;
  std::string version = trim_white_space(it->get<std::string>());
  if (version.empty()) return std::nullopt;
  return version;
}

// What the prompt sends is a listed version (26.8); tags like v27.0-beta+2 pass as well. The
// settings file keeps nothing longer or stranger.
bool is_version_like(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto is_version_char = [&](char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' || c == '+';
  };
  // Examples: "26.8" and "v27.0-beta+2" pass. ".5", "-1", "27 beta" and any text over 64
  // characters fail.
  if (text.empty() || text.size() > kMaxSkippedVersionLength) return false;
  if (!is_digit(text.front()) && text.front() != 'v' && text.front() != 'V') return false;
  return std::all_of(text.begin(), text.end(), is_version_char);
}

// Example: a listing with "Velmar Calculators" → 26.9 and "Dovrin" → 26.7 answers 26.7, because
// "Dovrin" is tried first.
std::optional<std::string> listed_version(const VersionListing& listing) {
  for (std::string_view name : kProductNames) {
    if (auto it = listing.find(name); it != listing.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace

Json check_for_updates(HttpClient& http, const std::filesystem::path& data_dir, std::stop_token stop) {
  const HttpResponse response =
      http.get(vendor_site::origin() + "/software-versions/", kCheckTimeout, kMaxPageBytes, stop);
  // Failures are checked in a fixed order: transport, then status, then body. A non-2xx status is
  // therefore reported even when the body also failed.
  if (response.request_error) return failed_check("Failed to check for updates: " + *response.request_error);
  if (response.status < 200 || response.status > 299) {
    return failed_check("Update check returned HTTP " + std::to_string(response.status));
  }
  if (response.body_error) return failed_check("Failed to read update response: " + *response.body_error);

  const VersionListing listing = read_versions_page(response.body);
  // Reading the largest page takes tens of milliseconds; a stop asked meanwhile still counts.
  if (stop.stop_requested()) return failed_check("Failed to check for updates: the check was stopped");
  const std::optional<std::string> latest = listed_version(listing);
  // A page that lists none of the names is still a successful check: nothing newer and a null
  // latestVersion.
  if (!latest) return status_record(true, false, std::nullopt, false, std::nullopt);
  const std::optional<std::string> skipped = skipped_version(data_dir);
  // A skip hides the latest version and anything older. Skipped 26.8 hides 26.8 and 26.7 but not
  // 26.9. A hidden answer has updateAvailable false and skipped true, even when latest is newer
  // than this build.
  if (skipped && compare_versions(*latest, *skipped) <= 0) return status_record(true, false, latest, true, std::nullopt);
  // Only reached when no skip covers latest. Equal to the build version means no update.
  const bool newer = compare_versions(*latest, identity::kProductVersion) > 0;
  return status_record(true, newer, latest, false, std::nullopt);
}

Json skip_update_version(const std::filesystem::path& data_dir, std::string_view version) {
  // Trimmed once, so the emptiness test, the format test and the stored value all see the same
  // text.
  const std::string trimmed = trim_white_space(version);
  if (trimmed.empty()) return skip_record(false, "No update version was provided.", std::nullopt);
  if (!is_version_like(trimmed)) return skip_record(false, "The update version is not a version number.", std::nullopt);
  // Other keys of the settings object are kept. Only the skipped key is replaced, so a new skip
  // overwrites the previous one.
  Json settings = update_settings(data_dir);
  settings[kSkippedVersionKey] = trimmed;
  // The store's error text becomes the record's error unchanged.
  if (auto error = save_store(data_dir, Store::UpdateSettings, settings)) return skip_record(false, error, std::nullopt);
  return skip_record(true, std::nullopt, "Update version skipped");
}

void register_update_commands(CommandRegistry& registry, HttpClient* http, const std::filesystem::path& data_dir) {
  // One task set, shared by every copy of the check command's closure, so each check started from
  // this registry runs on it.
  auto tasks = std::make_shared<BackgroundTasks>();
  registry.add_async("cmd_check_for_updates", [tasks, http, data_dir](const CommandArgs&, Reply reply) {
    // With no client, the answer is sent at once on the calling thread as a successful command
    // carrying a failed check.
    if (!http) {
      reply(CommandResult::ok(failed_check("Failed to check for updates: this program has no network client")));
      return;
    }
    // The reply is moved into the task and called from the worker thread exactly once, with either
    // the check's record or a failure record.
    tasks->start([http, data_dir, reply = std::move(reply)](std::stop_token stop) {
      Json status;
      try {
        status = check_for_updates(*http, data_dir, std::move(stop));
      } catch (const std::exception& failure) {
        status = failed_check(std::string("Failed to check for updates: ") + failure.what());
      }
      reply(CommandResult::ok(std::move(status)));
    });
  });
  registry.add("cmd_skip_update_version", [data_dir](const CommandArgs& args) {
    // A blank or malformed version comes back inside an ok result, as a record with success false.
    return CommandResult::ok(skip_update_version(data_dir, args.string("version")));
  });
}

}  // namespace dovrin
