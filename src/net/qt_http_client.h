#pragma once

#include "core/http_client.h"

namespace dovrin::net {

// HttpClient on QNetworkAccessManager. Each get() builds its own manager and event loop
// on the calling thread, so it may be called from any thread once a QCoreApplication
// exists. TLS certificates are verified against the system's trust store.
class QtHttpClient : public HttpClient {
 public:
  HttpResponse get(const std::string& url, std::chrono::milliseconds timeout, std::size_t max_body_bytes,
                   std::stop_token stop) override;
};

}  // namespace dovrin::net
