#include "app/guarded_page.h"

#include <QDesktopServices>

#include "app/app_scheme_handler.h"

namespace dovrin::app {

namespace {

bool is_web_link(const QUrl& url) {
  return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

// Stands in for a new window (target="_blank", window.open): hands web links to the
// browser and then goes away, so no second view ever exists.
class ExternalLinkPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (is_web_link(url)) QDesktopServices::openUrl(url);
    deleteLater();
    return false;
  }
};

}  // namespace

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) {
  if (is_app_origin(url)) return true;
  if (is_main_frame && type == NavigationTypeLinkClicked && is_web_link(url)) QDesktopServices::openUrl(url);
  return false;
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType) { return new ExternalLinkPage(profile(), this); }

}  // namespace dovrin::app
