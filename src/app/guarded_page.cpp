#include "app/guarded_page.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>

#include "app/app_scheme_handler.h"

namespace dovrin::app {

namespace {

// The web engine does not say whether a navigation came from the user; one that follows
// the user's input this closely is taken as theirs.
constexpr qint64 kUserActionWindowMs = 1000;

bool is_web_link(const QUrl& url) {
  return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

// Stands in for a new window (target="_blank", window.open): hands its link to the opener's
// check and then goes away, so no second view ever exists.
class ExternalLinkPage : public QWebEnginePage {
 public:
  explicit ExternalLinkPage(GuardedPage* opener) : QWebEnginePage(opener->profile(), opener), opener_(*opener) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    opener_.open_if_user_asked(url);
    deleteLater();
    return false;
  }

 private:
  const GuardedPage& opener_;
};

}  // namespace

GuardedPage::GuardedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
  // The whole application is watched: the view's input widget is replaced whenever the
  // renderer restarts.
  QCoreApplication::instance()->installEventFilter(this);
}

void GuardedPage::open_if_user_asked(const QUrl& url) const {
  if (!is_web_link(url) || !since_user_input_.isValid() || since_user_input_.elapsed() > kUserActionWindowMs) return;
  QDesktopServices::openUrl(url);
}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) {
  if (is_app_origin(url)) return true;
  if (is_main_frame && type == NavigationTypeLinkClicked) open_if_user_asked(url);
  return false;
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType) { return new ExternalLinkPage(this); }

bool GuardedPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
      // Only input from the window system: an event the app sends itself is no user's.
      if (event->spontaneous()) since_user_input_.start();
      break;
    default:
      break;
  }
  return QWebEnginePage::eventFilter(watched, event);
}

}  // namespace dovrin::app
