#pragma once

#include <QWebEngineUrlSchemeHandler>

namespace dovrin::app {

// The app's own origin, app://dovrin/, served from resources compiled into the binary.
inline constexpr char kAppScheme[] = "app";
inline constexpr char kAppHost[] = "dovrin";

// Must run before QApplication exists.
void register_app_scheme();

class AppSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

bool is_app_origin(const QUrl& url);

}  // namespace dovrin::app
