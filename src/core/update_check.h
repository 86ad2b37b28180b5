#pragma once

// Whether the vendor lists a newer version of the product, and the version the user
// chose to skip.

#include <filesystem>
#include <stop_token>
#include <string_view>

#include "core/command_registry.h"
#include "core/http_client.h"
#include "core/json.h"

namespace dovrin {

// One GET of the vendor's versions page → the update status record. Never fails:
// problems are reported inside the record. Blocks; run it off the UI thread.
Json check_for_updates(HttpClient& http, const std::filesystem::path& data_dir, std::stop_token stop = {});

// Keeps `version` (trimmed) as the skipped one when it looks like a version (at most 64
// letters, digits, dots, hyphens and plus signs, from a digit or a v) → the skip result record.
Json skip_update_version(const std::filesystem::path& data_dir, std::string_view version);

// cmd_check_for_updates runs on a worker thread and answers from it; cmd_skip_update_version
// is synchronous. Without a client the check reports that it cannot reach the network.
void register_update_commands(CommandRegistry& registry, HttpClient* http, const std::filesystem::path& data_dir);

}  // namespace dovrin
