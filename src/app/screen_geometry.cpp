/*
 * Converts between Qt's logical rectangles and the physical pixels that placement records use, by
 * multiplying by a screen's device pixel ratio on the way out and dividing on the way back.
 * Monitor descriptions, the window's frame and the snapshot saved on close are all built from
 * these conversions.
 */
#include "app/screen_geometry.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace dovrin::app {

namespace {

// Each value is rounded on its own: at scale 1.5, a logical rectangle (101, 0, 801, 600) becomes
// (152, 0, 1202, 900).
WindowRect physical(const QRect& logical, double scale) {
  const auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
  return {scaled(logical.x()), scaled(logical.y()), scaled(logical.width()), scaled(logical.height())};
}

// A window that has no screen is treated as scale 1.
double scale_of(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

Monitor monitor_of(const QScreen& screen) {
  const double scale = screen.devicePixelRatio();
  return {screen.name().toStdString(), physical(screen.geometry(), scale), physical(screen.availableGeometry(), scale),
          scale};
}

std::vector<Monitor> all_monitors() {
  std::vector<Monitor> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) monitors.push_back(monitor_of(*screen));
  return monitors;
}

// No index when the primary screen is not among the listed screens.
std::optional<std::size_t> primary_monitor_index() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const qsizetype index = screens.indexOf(QGuiApplication::primaryScreen());
  if (index < 0) return std::nullopt;
  return static_cast<std::size_t>(index);
}

WindowRect physical_frame(const QWidget& window) { return physical(window.frameGeometry(), scale_of(window)); }

// Divides by the scale of the screen the window is on now, before it moves, so a rectangle
// recorded on a screen with another ratio is converted at the current one; the size is set before
// the position.
void set_physical_frame(QWidget& window, const WindowRect& rect) {
  const double scale = scale_of(window);
  const auto logical = [scale](int value) { return static_cast<int>(std::lround(value / scale)); };
  window.resize(logical(rect.width), logical(rect.height));
  window.move(logical(rect.x), logical(rect.y));
}

WindowSnapshot snapshot_of(const QWidget& window) {
  WindowSnapshot snapshot;
  snapshot.outer = physical_frame(window);
  if (const QScreen* screen = window.screen()) snapshot.current_monitor = monitor_of(*screen);
  snapshot.monitors = all_monitors();
  snapshot.os_maximized = window.isMaximized();
  return snapshot;
}

}  // namespace dovrin::app
