#include "core/http_client.h"

#include <QStringList>
#include <QUrl>

namespace dovrin {

namespace {

bool is_loopback_host(const QString& host) {
  if (host == "localhost" || host == "::1") return true;
  const QStringList parts = host.split('.');
  if (parts.size() != 4 || parts.front() != "127") return false;
  for (const QString& part : parts) {
    bool is_number = false;
    const uint value = part.toUInt(&is_number);
    if (!is_number || value > 255) return false;
  }
  return true;
}

}  // namespace

bool is_permitted_url(std::string_view url) {
  const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  // StrictMode refuses malformed text, and a URL without a host, such as a bare path, is refused
  // whatever its scheme.
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  if (scheme == "https") return true;
  return scheme == "http" && is_loopback_host(parsed.host().toLower());
}

}  // namespace dovrin
