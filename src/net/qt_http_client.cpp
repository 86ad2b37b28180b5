#include "net/qt_http_client.h"

#include <memory>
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
enum class Interruption { None, TimedOut, Stopped, TooLarge, RedirectRefused, TooManyRedirects };

std::string interruption_text(Interruption interruption, std::size_t max_body_bytes, const std::string& redirect) {
  switch (interruption) {
    case Interruption::TimedOut: return "operation timed out";
    case Interruption::Stopped: return "the request was stopped";
    case Interruption::TooLarge: return "the response is larger than " + std::to_string(max_body_bytes) + " bytes";
    case Interruption::RedirectRefused: return "redirect to " + redirect + " refused (" + kUrlNotPermitted + ")";
    case Interruption::TooManyRedirects: return "too many redirects";
    case Interruption::None: break;
  }
  return {};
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
  std::string refused_redirect;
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
      refused_redirect = target.toString().toStdString();
      interrupt(Interruption::RedirectRefused);
    }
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
  // Qt can end a redirect loop without an error, leaving a redirect's (or no final) status.
  const int code = status.isValid() ? status.toInt() : 0;
  if (interruption == Interruption::None && redirects > 0 && (code < 200 || (code >= 300 && code < 400))) {
    interruption = Interruption::TooManyRedirects;
  }

  // Errors below ContentAccessDenied come from the connection, the others from the status.
  const bool connection_failed =
      reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
  std::optional<std::string> failure;
  if (interruption != Interruption::None) {
    failure = interruption_text(interruption, max_body_bytes, refused_redirect);
  } else if (connection_failed) {
    failure = reply->errorString().toStdString();
  }
  // A redirect that was not followed is no answer: its status is not the page's.
  const bool redirect_unfollowed =
      interruption == Interruption::RedirectRefused || interruption == Interruption::TooManyRedirects;
  if (!status.isValid() || redirect_unfollowed) {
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
