#pragma once

// A one-answer HTTP server on 127.0.0.1 for tests of the update check: every
// connection gets the same raw reply once its request head has arrived, followed by
// `endless_tail` over and over until the client hangs up, when one is given.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace dovrin::testing {

// A complete HTTP/1.1 reply with Content-Length and "Connection: close"; `extra_headers`
// are whole header lines, each ending in CRLF.
std::string http_reply(int status, const std::string& body, const std::string& extra_headers = {});

std::string loopback_origin(int port);

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply, std::string endless_tail = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string origin() const { return loopback_origin(port_); }
  // The head of the last request received (request line and headers).
  std::string last_request() const;

 private:
  void serve();

  std::string reply_;
  std::string endless_tail_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::string last_request_;
  std::thread thread_;
};

// A loopback port that takes connections (the system completes them) and never answers.
class SilentLoopbackServer {
 public:
  SilentLoopbackServer();
  ~SilentLoopbackServer();
  SilentLoopbackServer(const SilentLoopbackServer&) = delete;
  SilentLoopbackServer& operator=(const SilentLoopbackServer&) = delete;

  std::string origin() const { return loopback_origin(port_); }

 private:
  int listener_ = -1;
  int port_ = 0;
};

// A loopback port with nothing listening on it.
int closed_loopback_port();

}  // namespace dovrin::testing
