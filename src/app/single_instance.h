#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace dovrin::app {

// One running instance per user and application id. A later start hands over to the
// running one (which comes to the front) and ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& application_id, QObject* parent = nullptr);

  // True when another instance answered and was asked to come forward.
  bool hand_over_to_running_instance();
  // Starts listening for later starts; call once this process is the running instance.
  void listen();

 signals:
  void another_instance_started();

 private:
  QString server_name_;
  QLocalServer* server_ = nullptr;
};

}  // namespace dovrin::app
