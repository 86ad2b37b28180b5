#pragma once

#include <QElapsedTimer>
#include <QWebEnginePage>

namespace dovrin::app {

// A page that only ever shows the app's own origin. A web link goes to the system browser
// when the user's click or key press asked for it; every other navigation is refused.
class GuardedPage : public QWebEnginePage {
  Q_OBJECT
 public:
  GuardedPage(QWebEngineProfile* profile, QObject* parent);

  // Hands a web link to the system browser if the user pressed a mouse button or key in the
  // app a moment ago; a script acting on its own opens nothing.
  void open_if_user_asked(const QUrl& url) const;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QElapsedTimer since_user_input_;
};

}  // namespace dovrin::app
