/*
 * Carries command calls from the web page to the registry and sends their answers back as signals.
 * invoke checks the page's origin and queues the call; run_queued_calls drains the queue one call
 * at a time, parsing the argument text and handing it to the registry; answer emits replied with
 * the result's JSON text or its error message. Answers from worker threads are posted back to the
 * bridge's thread, and a QPointer drops any answer that arrives after the bridge has been
 * destroyed.
 */
#include "app/command_bridge.h"

#include <QPointer>
#include <QThread>
#include <QWebEnginePage>

#include "app/app_scheme_handler.h"
#include "core/command_args.h"
#include "core/command_json.h"

namespace dovrin::app {

namespace {

QString to_json_text(const Json& value) {
  // The replace handler swaps invalid UTF-8 for replacement characters instead of throwing, so
  // notify cannot fail on a payload.
  return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

CommandBridge::CommandBridge(const CommandRegistry& registry, QWebEnginePage* page, QObject* parent)
    : QObject(parent), registry_(registry), page_(page) {}

void CommandBridge::notify(const QString& event, const Json& payload) {
  emit notified(event, to_json_text(payload));
}

void CommandBridge::invoke(const QString& name, const QString& args_json, int call_id) {
  // Navigation is locked to the app's origin; this refuses anything that slipped past.
  if (!is_app_origin(page_->url())) {
    emit replied(call_id, false, QStringLiteral("Commands are only served to the app's own pages."));
    return;
  }
  page_attached_ = true;
  queue_.push_back({name, args_json, call_id});
  // A file dialog's event loop can deliver more calls while one runs: they wait their turn.
  if (!running_) run_queued_calls();
}

// running_ stops re-entry: a call that arrives while a command runs is only queued, and this same
// loop picks it up later instead of a second loop starting.
void CommandBridge::run_queued_calls() {
  running_ = true;
  while (!queue_.empty()) {
    // The call is copied before it is popped, because the registry call below may re-enter invoke
    // and push onto the queue.
    const PendingCall call = queue_.front();
    queue_.pop_front();
    Json args = nullptr;
    // Empty argument text leaves args as null rather than counting as a parse failure.
    if (!call.args_json.isEmpty()) {
      JsonParseFailure failure;
      std::optional<Json> parsed = parse_command_json(call.args_json.toStdString(), &failure);
      if (!parsed) {
        const std::string command = call.name.toStdString();
        // A parse failure is answered at once and the loop moves on to the next call; nesting that
        // is too deep gets its own message.
        answer(call.call_id, CommandResult::error(failure.too_deep ? args_too_deep_message(command)
                                                                   : "invalid args for command `" + command +
                                                                         "`: the arguments are not valid JSON"));
        continue;
      }
      args = std::move(*parsed);
    }
    // The registry may call back later from another thread, and by then the bridge may be gone;
    // self becomes null in that case.
    QPointer<CommandBridge> self(this);
    const int call_id = call.call_id;
    registry_.invoke(call.name.toStdString(), args, [self, call_id](CommandResult result) {
      CommandBridge* bridge = self.data();
      if (!bridge) return;
      // Answers on our thread go out at once; asynchronous commands answer from their worker
      // thread, and their replies go out on ours.
      if (QThread::currentThread() == bridge->thread()) {
        bridge->answer(call_id, result);
        return;
      }
      QMetaObject::invokeMethod(
          bridge,
          [self, call_id, result = std::move(result)] {
            if (self) self->answer(call_id, result);
          },
          Qt::QueuedConnection);
    });
  }
  running_ = false;
}

void CommandBridge::answer(int call_id, const CommandResult& result) {
  if (result.is_ok()) {
    emit replied(call_id, true, QString::fromStdString(result.json_text()));
  } else {
    emit replied(call_id, false, QString::fromStdString(result.error_message()));
  }
}

}  // namespace dovrin::app
