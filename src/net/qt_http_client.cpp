#include "net/qt_http_client.h"

#include <memory>
#include <optional>
#include <vector>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "core/app_identity.h"

namespace dovrin::net {

namespace {

constexpr int kMaxRedirects = 5;

// Why a transfer was cut short by this side rather than by the network.
enum class Interruption { None, TimedOut, Stopped, TooLarge, Encoded, RedirectRefused, TooManyRedirects };

// `detail` is the refused redirect's target or the unasked-for content encoding.
std::string interruption_text(Interruption interruption, std::size_t max_body_bytes, const std::string& detail) {
  switch (interruption) {
    case Interruption::TimedOut: return "operation timed out";
    case Interruption::Stopped: return "the request was stopped";
    case Interruption::TooLarge: return "the response is larger than " + std::to_string(max_body_bytes) + " bytes";
    case Interruption::Encoded: return "the response is encoded (" + detail + "), which was not asked for";
    case Interruption::RedirectRefused: return "redirect to " + detail + " refused (" + kUrlNotPermitted + ")";
    case Interruption::TooManyRedirects: return "too many redirects";
    case Interruption::None: break;
  }
  return {};
}

// The statuses Qt follows as redirects.
bool is_redirect_status(int status) {
  return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

// Where a redirect left unfollowed pointed, when that is no address to fetch: Qt drops a
// redirect to any scheme but http and https without telling.
std::optional<std::string> refused_redirect_target(const QNetworkReply& reply) {
  if (!reply.hasRawHeader("Location")) return std::nullopt;
  std::string target = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location"))).toString().toStdString();
  if (is_permitted_url(target)) return std::nullopt;
  return target;
}

// Destroying a manager waits (up to 5 s) for its network thread, which a server that never
// stops sending keeps busy even after the reply was aborted. A manager whose transfer was cut
// short is therefore kept until the calling thread ends, after the answer has gone out.
void keep_until_thread_ends(std::unique_ptr<QNetworkAccessManager> manager) {
  thread_local std::vector<std::unique_ptr<QNetworkAccessManager>> interrupted_managers;
  interrupted_managers.push_back(std::move(manager));
}

QNetworkRequest request_for(const std::string& url) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  // Nothing about the machine or the user: no locale, no cookies, no credentials.
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QString("%1/%2").arg(identity::kProductName, identity::kProductVersion));
  request.setRawHeader("Accept-Language", "*");
  // An uncompressed body, so the size limit bounds the memory as well.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  // The redirects are counted as they come (see get), before Qt's own limit applies.
  request.setMaximumRedirectsAllowed(kMaxRedirects + 1);
  return request;
}

}  // namespace

HttpResponse QtHttpClient::get(const std::string& url, std::chrono::milliseconds timeout, std::size_t max_body_bytes,
                               std::stop_token stop) {
  HttpResponse response;
  if (!is_permitted_url(url)) {
    response.request_error = kUrlNotPermitted;
    return response;
  }

  auto manager = std::make_unique<QNetworkAccessManager>();
  QEventLoop loop;
  const std::unique_ptr<QNetworkReply> reply(manager->get(request_for(url)));
  Interruption interruption = Interruption::None;
  std::string interruption_detail;
  int redirects = 0;
  const auto interrupt = [&](Interruption why) {
    if (interruption == Interruption::None) interruption = why;
    reply->abort();
  };
  const auto take_body = [&] {
    const QByteArray chunk = reply->readAll();
    if (response.body.size() + static_cast<std::size_t>(chunk.size()) > max_body_bytes) {
      interrupt(Interruption::TooLarge);
      return;
    }
    response.body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
  };

  QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
    if (++redirects > kMaxRedirects) {
      interrupt(Interruption::TooManyRedirects);
    } else if (is_permitted_url(target.toString().toStdString())) {
      emit reply->redirectAllowed();
    } else {
      interruption_detail = target.toString().toStdString();
      interrupt(Interruption::RedirectRefused);
    }
  });
  // Only an identity body is asked for; any other would arrive undecoded, or unbounded once
  // decoded. Refused as soon as the head says so, instead of reading the body first.
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
    if (is_redirect_status(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())) return;
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
    if (encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0) return;
    interruption_detail = QString::fromLatin1(encoding).toStdString();
    interrupt(Interruption::Encoded);
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take_body);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] { interrupt(Interruption::TimedOut); });
  deadline.start(timeout);
  // Called on the thread that asks to stop; the abort is queued to this one. Declared
  // after the reply, so it is gone (and waited for) before the reply is deleted.
  const std::stop_callback on_stop(stop, [&reply, &interrupt] {
    QMetaObject::invokeMethod(reply.get(), [&interrupt] { interrupt(Interruption::Stopped); }, Qt::QueuedConnection);
  });

  if (!reply->isFinished()) loop.exec();
  if (interruption == Interruption::None) take_body();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int code = status.isValid() ? status.toInt() : 0;
  // A redirect's status is never the page's. Either Qt did not follow the redirect, or it did
  // and the next hop gave no status of its own: the reply then keeps the redirect's status, or
  // an interim one, or none, also when Qt ends a redirect loop without an error.
  const bool no_final_status = (is_redirect_status(code) && reply->hasRawHeader("Location")) ||
                               (redirects > 0 && (code < 200 || is_redirect_status(code)));
  // Errors below ContentAccessDenied come from the connection, the others from the status.
  const bool connection_failed =
      reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
  if (interruption == Interruption::None && !connection_failed && no_final_status) {
    if (auto target = refused_redirect_target(*reply)) {
      interruption = Interruption::RedirectRefused;
      interruption_detail = std::move(*target);
    } else {
      interruption = Interruption::TooManyRedirects;
    }
  }

  std::optional<std::string> failure;
  if (interruption != Interruption::None) {
    failure = interruption_text(interruption, max_body_bytes, interruption_detail);
  } else if (connection_failed) {
    failure = reply->errorString().toStdString();
  }
  if (!status.isValid() || no_final_status) {
    response.request_error = failure.value_or(reply->errorString().toStdString());
    response.body.clear();
  } else {
    response.status = status.toInt();
    response.body_error = failure;
  }
  if (interruption != Interruption::None) keep_until_thread_ends(std::move(manager));
  return response;
}

}  // namespace dovrin::net
