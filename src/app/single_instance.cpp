/*
 * Keeps one running instance per user through a local socket. A start first tries to connect and
 * send "activate"; when nobody answers within 500 ms it becomes the server. From then on, every
 * later start that sends the word raises another_instance_started.
 */
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace dovrin::app {

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr char kActivateMessage[] = "activate\n";

// USER, then USERNAME, then the fixed "user" when both are empty.
QString user_name() {
  const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
  return user.isEmpty() ? QStringLiteral("user") : user;
}

}  // namespace

// The name is the id, a dash and the first 12 hex digits of the SHA-1 of the user name, so each
// user gets a separate socket.
SingleInstance::SingleInstance(const QString& application_id, QObject* parent)
    : QObject(parent),
      server_name_(application_id + QLatin1Char('-') +
                   QString::fromLatin1(
                       QCryptographicHash::hash(user_name().toUtf8(), QCryptographicHash::Sha1).toHex().left(12))) {}

bool SingleInstance::hand_over_to_running_instance() {
  QLocalSocket socket;
  socket.connectToServer(server_name_);
  // No connection within the timeout means no running instance.
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kActivateMessage);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  // The socket is limited to the user who created it.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed instance would block listening; nobody answered on it.
  QLocalServer::removeServer(server_name_);
  // If listening fails, no server exists and later starts cannot find this instance.
  if (!server_->listen(server_name_)) return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      connect(client, &QLocalSocket::readyRead, this, [this, client] {
        // Each read chunk is searched for the word on its own.
        if (client->readAll().contains("activate")) emit another_instance_started();
      });
    }
  });
}

}  // namespace dovrin::app
