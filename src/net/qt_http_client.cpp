#include "net/qt_http_client.h"

#include <memory>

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
enum class Interruption { None, TimedOut, Stopped, TooLarge, RedirectRefused };

std::string interruption_text(Interruption interruption, std::size_t max_body_bytes) {
  switch (interruption) {
    case Interruption::TimedOut: return "operation timed out";
    case Interruption::Stopped: return "the request was stopped";
    case Interruption::TooLarge: return "the response is larger than " + std::to_string(max_body_bytes) + " bytes";
    case Interruption::RedirectRefused: return std::string("refused redirect: ") + kUrlNotPermitted;
    case Interruption::None: break;
  }
  return {};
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
  request.setMaximumRedirectsAllowed(kMaxRedirects);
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

  QNetworkAccessManager manager;
  QEventLoop loop;
  const std::unique_ptr<QNetworkReply> reply(manager.get(request_for(url)));
  Interruption interruption = Interruption::None;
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
    if (is_permitted_url(target.toString().toStdString())) {
      emit reply->redirectAllowed();
    } else {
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

  // Errors below ContentAccessDenied come from the connection, the others from the status.
  const bool connection_failed =
      reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
  std::optional<std::string> failure;
  if (interruption != Interruption::None) {
    failure = interruption_text(interruption, max_body_bytes);
  } else if (connection_failed) {
    failure = reply->errorString().toStdString();
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    response.request_error = failure.value_or(reply->errorString().toStdString());
    response.body.clear();
  } else {
    response.status = status.toInt();
    response.body_error = failure;
  }
  return response;
}

}  // namespace dovrin::net
