/*
 * Opens a URL through the desktop's handler, returning no message on success and an error text
 * when that fails.
 */
#include "app/system_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace dovrin::app {

std::optional<std::string> SystemBrowser::open_url(const std::string& url) {
  if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return std::nullopt;
  return std::string("no program to open web links was found");
}

}  // namespace dovrin::app
