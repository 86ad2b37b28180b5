#include "app/app_scheme_handler.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace dovrin::app {

namespace {

// Qt 6.4's scheme handler cannot send response headers, so every page gets the policy
// as the first element of its head, where it governs everything the page loads.
constexpr char kContentSecurityPolicy[] =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "font-src 'self'; connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// Suffixes are checked in table order; an unknown suffix or none at all, such as "/logo.webp",
// falls back to application/octet-stream.
QByteArray mime_type_for(const QString& path) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html"}, {".js", "text/javascript"}, {".mjs", "text/javascript"},
      {".css", "text/css"},   {".svg", "image/svg+xml"},  {".png", "image/png"},
      {".json", "application/json"},
  };
  for (const auto& [suffix, type] : kTypes) {
    if (path.endsWith(QLatin1String(suffix))) return type;
  }
  return "application/octet-stream";
}

QString resource_path_for(const QUrl& url) {
  // The fully decoded form means a percent-encoded "%2E%2E" reaches the ".." check below as "..".
  QString path = url.path(QUrl::FullyDecoded);
  if (path.isEmpty() || path == QLatin1String("/")) path = QStringLiteral("/index.html");
  // Checked before the ".." test and served from Qt's own resource rather than from :/ui.
  if (path == QLatin1String("/qwebchannel.js")) return QStringLiteral(":/qtwebchannel/qwebchannel.js");
  // An empty result means refuse; requestStarted answers UrlNotFound for it.
  if (path.contains(QLatin1String(".."))) return {};
  return QStringLiteral(":/ui") + path;
}

QByteArray with_security_policy(QByteArray html) {
  const QByteArray meta =
      QByteArray("<meta http-equiv=\"Content-Security-Policy\" content=\"") + kContentSecurityPolicy + "\">";
  const qsizetype head = html.indexOf("<head>");
  // Inserted right after the first literal "<head>" (6 characters), so the policy comes before
  // anything else in the head; a head tag with attributes, such as "<head lang=en>", does not
  // match, and the meta is put in front of the whole document instead.
  if (head >= 0) return html.insert(head + 6, meta);
  return meta + html;
}

}  // namespace

void register_app_scheme() {
  QWebEngineUrlScheme scheme(kAppScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

bool is_app_origin(const QUrl& url) {
  return url.scheme() == QLatin1String(kAppScheme) && url.host() == QLatin1String(kAppHost);
}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  const QString resource = is_app_origin(url) ? resource_path_for(url) : QString();
  QFile file(resource);
  if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  const QByteArray type = mime_type_for(resource);
  QByteArray body = file.readAll();
  if (type == "text/html") body = with_security_policy(std::move(body));
  // Parented to the job, so the buffer lives as long as the reply reads from it and is freed along
  // with the job.
  auto* buffer = new QBuffer(job);
  buffer->setData(body);
  job->reply(type, buffer);
}

}  // namespace dovrin::app
