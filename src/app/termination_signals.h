#pragma once

#include <QObject>

namespace dovrin::app {

// Turns SIGTERM and SIGINT into a normal quit of the event loop, so the web engine
// writes its storage out as on any clean exit. No-op where there are no such signals.
void quit_cleanly_on_termination_signals(QObject* parent);

}  // namespace dovrin::app
