#pragma once

#include <deque>

#include <QObject>
#include <QString>

#include "core/command_registry.h"

class QWebEnginePage;

namespace dovrin::app {

// The object the page sees as `bridge` over the web channel: named commands in,
// replies and host notifications out, JSON travelling as text so key order survives.
class CommandBridge : public QObject {
  Q_OBJECT
 public:
  CommandBridge(const CommandRegistry& registry, QWebEnginePage* page, QObject* parent = nullptr);

  void notify(const QString& event, const Json& payload = nullptr);
  // True once the page has called the host: from then on the page runs the close flow.
  bool page_is_attached() const { return page_attached_; }

 public slots:
  void invoke(const QString& name, const QString& args_json, int call_id);

 signals:
  void replied(int call_id, bool ok, const QString& payload);
  void notified(const QString& event, const QString& payload);

 private:
  struct PendingCall {
    QString name;
    QString args_json;
    int call_id;
  };

  void run_queued_calls();
  void answer(int call_id, const CommandResult& result);

  const CommandRegistry& registry_;
  QWebEnginePage* page_;
  std::deque<PendingCall> queue_;
  bool running_ = false;
  bool page_attached_ = false;
};

}  // namespace dovrin::app
