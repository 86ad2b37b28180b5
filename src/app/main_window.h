#pragma once

#include <QTimer>
#include <QWidget>

#include "core/platform.h"

class QWebEngineView;
class QWebEngineProfile;

namespace dovrin::app {

class CommandBridge;

// The single frameless window around the web view. The page draws the title bar and
// decides what a close request means, so closing waits for it.
class MainWindow : public QWidget, public AppWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWebEngineProfile* profile);
  ~MainWindow() override;

  QWebEngineView* view() const { return view_; }
  void set_bridge(CommandBridge* bridge) { bridge_ = bridge; }
  // Shows, un-minimizes and focuses the window (a second instance asked for it).
  void bring_to_front();

  bool exists() const override { return true; }
  std::optional<std::string> show() override;
  bool is_visible() const override { return isVisible(); }
  void focus() override;
  void focus_after_alt_release() override;
  void exit_app() override;

 signals:
  void close_requested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QWebEngineView* view_;
  CommandBridge* bridge_ = nullptr;
  QTimer alt_release_poll_;
  int alt_polls_left_ = 0;
  bool exiting_ = false;
};

}  // namespace dovrin::app
