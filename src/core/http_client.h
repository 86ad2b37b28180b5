#pragma once

// One blocking HTTP GET, behind an interface so the core stays free of a network stack
// (the desktop app and the CLI pass the Qt one from src/net, tests may pass their own).

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace dovrin {

struct HttpResponse {
  // Set when no response arrived: refused, unreachable, TLS failure, time-out, stopped.
  std::optional<std::string> request_error;
  int status = 0;
  std::string body;
  // Set when the status arrived but the body could not be read whole (cut off, too
  // large, too slow, or in an encoding that was not asked for).
  std::optional<std::string> body_error;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends no credentials. Gives up after `timeout` in all, and reads at most
  // `max_body_bytes` of body. Answers early when `stop` is requested. Only URLs that
  // pass is_permitted_url are fetched, redirects included.
  virtual HttpResponse get(const std::string& url, std::chrono::milliseconds timeout, std::size_t max_body_bytes,
                           std::stop_token stop) = 0;
};

// HTTPS anywhere; plain HTTP only to this machine (tests serve pages on loopback).
bool is_permitted_url(std::string_view url);
inline constexpr const char* kUrlNotPermitted = "only HTTPS addresses are allowed, or HTTP on this computer";

}  // namespace dovrin
