/*
 * Serves canned HTTP replies to tests on a free port of 127.0.0.1. LoopbackServer binds and
 * listens in its constructor, then a background thread accepts one connection at a time and stores
 * its request head under mutex_ for last_request. It then sends reply_, and, when endless_tail_ is
 * set, keeps repeating it until the client hangs up or the server stops. SilentLoopbackServer
 * listens but never accepts, and closed_loopback_port gives a port whose socket has already been
 * closed.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace dovrin::testing {

namespace {

int bound_loopback_socket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays zero from the value-initialised address, so the system picks a free port;
  // getsockname reads it back into port.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The socket is closed before throwing, so a failed bind leaves no open descriptor.
    close(fd);
    throw std::runtime_error("bind failed");
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string read_request_head(int connection) {
  std::string head;
  char buffer[4096];
  // Only the head is read, up to the blank line; any body bytes that arrive in the same recv stay
  // in head, and the rest is never read.
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd ready{connection, POLLIN, 0};
    // Each wait is at most 5 seconds; a timeout, an error or a hang-up returns whatever has
    // arrived so far.
    if (poll(&ready, 1, 5000) <= 0) break;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  return head;
}

// False once the client has hung up, as it does on a reply that is too large.
bool send_all(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the test process.
    const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Each entry in extra_headers must end in CRLF, because the text is inserted as it is before
// Content-Length.
std::string http_reply(int status, const std::string& body, const std::string& extra_headers) {
  return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: text/html; charset=utf-8\r\n" +
         extra_headers + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string loopback_origin(int port) { return "http://127.0.0.1:" + std::to_string(port); }

LoopbackServer::LoopbackServer(std::string reply, std::string endless_tail)
    : reply_(std::move(reply)), endless_tail_(std::move(endless_tail)) {
  // The socket is bound before the thread starts, so port_ is set as soon as construction returns.
  listener_ = bound_loopback_socket(port_);
  listen(listener_, 8);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // The serve loop sees the flag within its 50 ms poll, or after finishing the connection it is
  // handling, and only then can join return.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::last_request() const {
  const std::lock_guard lock(mutex_);
  return last_request_;
}

void LoopbackServer::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The short timeout keeps stopping_ checked while no client connects.
    if (poll(&ready, 1, 50) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::string head = read_request_head(connection);
    {
      const std::lock_guard lock(mutex_);
      last_request_ = std::move(head);
    }
    bool open = send_all(connection, reply_);
    while (open && !endless_tail_.empty() && !stopping_) open = send_all(connection, endless_tail_);
    // Shutting down the write side first marks the end of the reply before the descriptor is
    // closed.
    shutdown(connection, SHUT_WR);
    close(connection);
  }
}

// No thread and no accept: connections wait in the listen queue and never get a reply.
SilentLoopbackServer::SilentLoopbackServer() {
  listener_ = bound_loopback_socket(port_);
  listen(listener_, 8);
}

SilentLoopbackServer::~SilentLoopbackServer() { close(listener_); }

int closed_loopback_port() {
  int port = 0;
  // The socket is bound but never listened on, and it is closed before returning, so at return
  // nothing is listening on that port.
  close(bound_loopback_socket(port));
  return port;
}

}  // namespace dovrin::testing
