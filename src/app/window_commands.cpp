/*
 * Adds the page's window commands to the registry. Each one captures the MainWindow by reference,
 * so the window must outlive any call through the registry. Rectangles go in and out in physical
 * pixels through the screen geometry helpers, the units the placement records use. Arguments are
 * read by key through CommandArgs::record, and a value of the wrong JSON type is passed to
 * json_read::fail_type.
 */
#include "app/window_commands.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/main_window.h"
#include "app/screen_geometry.h"

namespace dovrin::app {

namespace {

// Any JSON number, integer or fractional, is accepted and read as a double.
double number_arg(const CommandArgs& args, std::string_view key) {
  return args.record(key, [key](const Json& value) {
    if (!value.is_number()) json_read::fail_type(key, "a number", value);
    return value.get<double>();
  });
}

bool bool_arg(const CommandArgs& args, std::string_view key) {
  return args.record(key, [key](const Json& value) {
    if (!value.is_boolean()) json_read::fail_type(key, "a boolean", value);
    return value.get<bool>();
  });
}

// Null for no screen; otherwise bounds and work area in physical pixels, with primary decided by
// comparing the screen pointer with Qt's primary screen.
Json monitor_json(const QScreen* screen) {
  if (!screen) return nullptr;
  const Monitor monitor = monitor_of(*screen);
  Json out = Json::object();
  out["name"] = monitor.name;
  out["x"] = monitor.bounds.x;
  out["y"] = monitor.bounds.y;
  out["width"] = monitor.bounds.width;
  out["height"] = monitor.bounds.height;
  out["work_x"] = monitor.work_area.x;
  out["work_y"] = monitor.work_area.y;
  out["work_width"] = monitor.work_area.width;
  out["work_height"] = monitor.work_area.height;
  out["scale_factor"] = monitor.scale_factor;
  out["primary"] = screen == QGuiApplication::primaryScreen();
  return out;
}

// A window without a screen reports scale 1.
double window_scale(const MainWindow& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

void register_window_operation_commands(CommandRegistry& registry, MainWindow& window) {
  // Position and size are the outer frame in physical pixels; scale_factor is the ratio of the
  // screen the window is on now.
  registry.add("window_state", [&window](const CommandArgs&) {
    const WindowRect frame = physical_frame(window);
    Json state = Json::object();
    state["visible"] = window.isVisible();
    state["minimized"] = window.isMinimized();
    state["maximized"] = window.isMaximized();
    state["always_on_top"] = window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    state["x"] = frame.x;
    state["y"] = frame.y;
    state["width"] = frame.width;
    state["height"] = frame.height;
    state["scale_factor"] = window_scale(window);
    return CommandResult::ok(std::move(state));
  });
  registry.add("window_monitors", [&window](const CommandArgs&) {
    Json all = Json::array();
    for (const QScreen* screen : QGuiApplication::screens()) all.push_back(monitor_json(screen));
    Json monitors = Json::object();
    monitors["current"] = monitor_json(window.screen());
    monitors["all"] = std::move(all);
    return CommandResult::ok(std::move(monitors));
  });
  registry.add("window_set_geometry", [&window](const CommandArgs& args) {
    // All four arguments are read before the window is touched.
    const double x = number_arg(args, "x"), y = number_arg(args, "y");
    const double width = number_arg(args, "width"), height = number_arg(args, "height");
    // A new rectangle means the window is no longer maximized by the system.
    if (window.isMaximized()) window.showNormal();
    // Each value is rounded to a whole pixel, half away from zero: 10.5 becomes 11 and -10.5
    // becomes -11.
    set_physical_frame(window, {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                                static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))});
    return CommandResult::ok(nullptr);
  });
  // Minimizes through Qt and always reports success.
  registry.add("window_minimize", [&window](const CommandArgs&) {
    window.showMinimized();
    return CommandResult::ok(nullptr);
  });
  registry.add("window_focus", [&window](const CommandArgs&) {
    window.focus();
    return CommandResult::ok(nullptr);
  });
  registry.add("window_set_always_on_top", [&window](const CommandArgs& args) {
    const bool enabled = bool_arg(args, "enabled");
    // Already in the requested state: nothing is changed.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == enabled) return CommandResult::ok(nullptr);
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, enabled);
    if (QWindow* handle = window.windowHandle()) {
      // In place on the native window: QWidget::setWindowFlag would hide and re-create it,
      // which costs a visible flicker and tens of milliseconds at every start.
      window.overrideWindowFlags(flags);
      handle->setFlags(flags);
    } else {
      // Without a native window yet, the flags are set the ordinary way.
      window.setWindowFlags(flags);
    }
    return CommandResult::ok(nullptr);
  });
  registry.add("window_set_min_size", [&window](const CommandArgs& args) {
    // The values are truncated, not rounded: 300.9 becomes 300.
    window.setMinimumSize(static_cast<int>(number_arg(args, "width")), static_cast<int>(number_arg(args, "height")));
    return CommandResult::ok(nullptr);
  });
  // Only the maximum changes; the minimum size stays as it was.
  registry.add("window_set_resizable", [&window](const CommandArgs& args) {
    if (bool_arg(args, "enabled")) {
      window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
      // Pins the maximum to the current size, so the window can no longer grow beyond it.
      window.setMaximumSize(window.size());
    }
    return CommandResult::ok(nullptr);
  });
  registry.add("window_start_drag", [&window](const CommandArgs&) {
    QWindow* handle = window.windowHandle();
    // True only when a native window exists and the system accepted the move request.
    return CommandResult::ok(handle != nullptr && handle->startSystemMove());
  });
}

}  // namespace dovrin::app
