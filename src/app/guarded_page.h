#pragma once

#include <QWebEnginePage>

namespace dovrin::app {

// A page that only ever shows the app's own origin: web links go to the system browser,
// every other navigation is refused.
class GuardedPage : public QWebEnginePage {
  Q_OBJECT
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace dovrin::app
