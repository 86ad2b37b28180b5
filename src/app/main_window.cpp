#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "app/command_bridge.h"
#include "app/guarded_page.h"
#include "core/app_identity.h"

namespace dovrin::app {

namespace {

constexpr int kAltPollIntervalMs = 10;
constexpr int kAltPollLimitMs = 1000;
constexpr int kFocusDelayAfterAltMs = 75;

}  // namespace

MainWindow::MainWindow(QWebEngineProfile* profile)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      view_(new QWebEngineView(this)) {
  setWindowTitle(QString::fromUtf8(identity::kMainWindowTitle));
  setMinimumSize(identity::kMinimumWidth, identity::kMinimumHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setPage(new GuardedPage(profile, view_));
  view_->setContextMenuPolicy(Qt::NoContextMenu);

  alt_release_poll_.setInterval(kAltPollIntervalMs);
  connect(&alt_release_poll_, &QTimer::timeout, this, [this] {
    if ((QApplication::queryKeyboardModifiers() & Qt::AltModifier) && --alt_polls_left_ > 0) return;
    alt_release_poll_.stop();
    QTimer::singleShot(kFocusDelayAfterAltMs, this, [this] { focus(); });
  });
}

// The page must go before its profile, or the web engine cannot release the profile.
MainWindow::~MainWindow() { delete view_->page(); }

std::optional<std::string> MainWindow::show() {
  QWidget::show();
  if (!isVisible()) return std::string("the window system did not show the window");
  return std::nullopt;
}

void MainWindow::focus() {
  raise();
  activateWindow();
  view_->setFocus();
}

// Polled on the event loop rather than a thread: keyboard state is only safe to read here.
void MainWindow::focus_after_alt_release() {
  alt_polls_left_ = kAltPollLimitMs / kAltPollIntervalMs;
  alt_release_poll_.start();
}

void MainWindow::bring_to_front() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  QWidget::show();
  focus();
}

void MainWindow::exit_app() {
  exiting_ = true;
  QApplication::exit(0);
}

// The page sees resizes itself but not moves; it keeps the placement up to date with this.
void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (bridge_ && bridge_->page_is_attached()) bridge_->notify(QStringLiteral("window-moved"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (exiting_) {
    event->accept();
    return;
  }
  // The host keeps the placement whatever the page then decides.
  emit close_requested();
  if (!bridge_ || !bridge_->page_is_attached()) {
    event->accept();
    QApplication::exit(0);
    return;
  }
  event->ignore();
  bridge_->notify(QStringLiteral("close-requested"));
}

}  // namespace dovrin::app
