// The desktop host: one frameless window whose web view shows the packaged UI and
// reaches the commands through the bridge.

#include <chrono>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#include "app/command_bridge.h"
#include "app/main_window.h"
#include "app/qt_file_dialogs.h"
#include "app/screen_geometry.h"
#include "app/scripted_file_dialogs.h"
#include "app/single_instance.h"
#include "app/system_browser.h"
#include "app/termination_signals.h"
#include "app/window_commands.h"
#include "app/app_scheme_handler.h"
#include "core/app_identity.h"
#include "core/atomic_file.h"
#include "core/commands.h"
#include "core/data_folder.h"
#include "core/window_placement.h"
#include "net/qt_http_client.h"

namespace {

using namespace dovrin;

// On Linux and FreeBSD a display counts as present when any of DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set, so a run with an explicitly chosen platform plugin passes too; every
// other system is taken to have one.
bool has_display() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

// Chromium refuses to start as root with its sandbox on, and root is what containers and
// CI runners give. The view shows only the app's packaged pages, so it starts without it.
void start_without_sandbox_as_root() {
#if defined(Q_OS_UNIX)
  // Does nothing unless the effective user is root, and leaves a value that is already set alone,
  // so the notice is printed only when this function sets the variable itself; main calls it
  // before the QApplication exists.
  if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return;
  std::fprintf(stderr,
               "Dovrin runs as root, where the web engine's sandbox cannot run; starting without it "
               "(the window shows only the app's own packaged pages)\n");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

// A named profile, so web storage persists under the app's local data folder in "webview"; the
// HTTP cache lives in memory. Main deletes the profile itself after the window, even though the
// application is its parent.
QWebEngineProfile* make_web_profile(QObject* parent) {
  auto* profile = new QWebEngineProfile(QStringLiteral("dovrin"), parent);
  const QString storage = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  profile->setPersistentStoragePath(storage + QStringLiteral("/webview"));
  profile->setCachePath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/webview"));
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  // The scheme handler is parented to the profile and lives exactly as long as it.
  profile->installUrlSchemeHandler(app::kAppScheme, new app::AppSchemeHandler(profile));
  QWebEngineSettings* settings = profile->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  return profile;
}

// A non-empty DOVRIN_SCRIPTED_DIALOGS selects the script-driven dialogs; unset or empty gives Qt's
// dialogs, modal to the window.
std::unique_ptr<FileDialogs> make_file_dialogs(QWidget* window) {
  const QString script = qEnvironmentVariable("DOVRIN_SCRIPTED_DIALOGS");
  if (!script.isEmpty()) return std::make_unique<app::ScriptedFileDialogs>(script);
  return std::make_unique<app::QtFileDialogs>(window);
}

// A restored placement wins and is applied in physical pixels. Otherwise the window gets the
// default size and its outer frame is centred on the primary screen's available area: a 1000 by
// 700 frame on a 1920 by 1040 area at the origin lands at (460, 170). With no primary screen, it
// keeps the default size and the system's position.
void place_window(QWidget& window, const std::filesystem::path& data_dir) {
  if (const auto restored = restore_window_placement(data_dir, app::all_monitors(), app::primary_monitor_index())) {
    app::set_physical_frame(window, *restored);
    return;
  }
  window.resize(identity::kDefaultWidth, identity::kDefaultHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

// The timestamp is wall-clock milliseconds since the epoch; a failed save is only printed to
// stderr, so closing goes on regardless.
void save_placement(const QWidget& window, const std::filesystem::path& data_dir) {
  const auto now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  if (const auto failure = save_window_placement(data_dir, app::snapshot_of(window), now_ms)) {
    std::fprintf(stderr, "%s\n", failure->c_str());
  }
}

}  // namespace

// The display check, sandbox variable, write limit and scheme registration all run before the
// QApplication is constructed.
int main(int argc, char* argv[]) {
  if (!has_display()) {
    std::fprintf(stderr,
                 "Dovrin needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set); "
                 "on a machine without one, run it under Xvfb: xvfb-run -a scripts/run.sh\n");
    return 1;
  }
  start_without_sandbox_as_root();
  let_oversized_writes_fail();
  app::register_app_scheme();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dovrin"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(identity::kProductName));
  QApplication::setApplicationVersion(QString::fromUtf8(identity::kProductVersion));
  // Lets the desktop match the window to the installed launcher and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("dovrin"));

  app::SingleInstance instance(QString::fromUtf8(identity::kApplicationId));
  // A running instance answered and was asked to come forward, so this process ends with 0 before
  // making any window.
  if (instance.hand_over_to_running_instance()) return 0;
  instance.listen();
  app::quit_cleanly_on_termination_signals(&application);

  QWebEngineProfile* profile = make_web_profile(&application);
  auto window = std::make_unique<app::MainWindow>(profile);
  // The page here is the GuardedPage that MainWindow sets on its view.
  QWebEnginePage* page = window->view()->page();

  std::unique_ptr<FileDialogs> dialogs = make_file_dialogs(window.get());
  app::SystemBrowser browser;
  net::QtHttpClient http;
  Platform platform;
  platform.dialogs = dialogs.get();
  platform.browser = &browser;
  platform.window = window.get();
  platform.http = &http;
  platform.data_dir = default_data_dir();
  // A save killed between writing and renaming leaves its temporary file behind.
  remove_stale_save_temporaries(platform.data_dir, std::chrono::minutes(1));
  CommandRegistry registry;
  register_all_commands(registry, platform);
  // The window commands go into the same registry after the core ones.
  app::register_window_operation_commands(registry, *window);

  // The bridge is a child of the window and is destroyed with it; the channel is a child of the
  // page.
  auto* bridge = new app::CommandBridge(registry, page, window.get());
  window->set_bridge(bridge);
  auto* channel = new QWebChannel(page);
  // "bridge" is the name the page looks the object up by over the web channel.
  channel->registerObject(QStringLiteral("bridge"), bridge);
  page->setWebChannel(channel);

  // The window is the connection's context, so the connection ends when the window is destroyed
  // and the lambda never sees the reset pointer.
  QObject::connect(&instance, &app::SingleInstance::another_instance_started, window.get(), [&window, bridge] {
    window->bring_to_front();
    bridge->notify(QStringLiteral("second-instance"));
  });

  QObject::connect(window.get(), &app::MainWindow::close_requested, window.get(),
                   [&window, &platform] { save_placement(*window, platform.data_dir); });
  // Placed before showing, so the window appears at its final position.
  place_window(*window, platform.data_dir);
  window->show();
  window->focus();
  // Loaded only after the channel is set, so the bridge is there when the page starts.
  page->load(QUrl(QStringLiteral("app://dovrin/") + QString::fromUtf8(identity::kStartPage)));

  const int exit_code = QApplication::exec();
  // The window goes first because its destructor deletes the page, and the page must go before the
  // profile; deleting the profile also detaches it from the application.
  window.reset();
  delete profile;
  return exit_code;
}
