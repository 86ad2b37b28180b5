#include "app/window_commands.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/main_window.h"

namespace dovrin::app {

namespace {

int to_physical(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }
int to_logical(double physical, double scale) { return static_cast<int>(std::lround(physical / scale)); }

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

Json monitor_json(const QScreen* screen) {
  if (!screen) return nullptr;
  const double scale = screen->devicePixelRatio();
  const QRect area = screen->geometry();
  const QRect work = screen->availableGeometry();
  Json monitor = Json::object();
  monitor["name"] = screen->name().toStdString();
  monitor["x"] = to_physical(area.x(), scale);
  monitor["y"] = to_physical(area.y(), scale);
  monitor["width"] = to_physical(area.width(), scale);
  monitor["height"] = to_physical(area.height(), scale);
  monitor["work_x"] = to_physical(work.x(), scale);
  monitor["work_y"] = to_physical(work.y(), scale);
  monitor["work_width"] = to_physical(work.width(), scale);
  monitor["work_height"] = to_physical(work.height(), scale);
  monitor["scale_factor"] = scale;
  monitor["primary"] = screen == QGuiApplication::primaryScreen();
  return monitor;
}

double window_scale(const MainWindow& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

void register_window_operation_commands(CommandRegistry& registry, MainWindow& window) {
  registry.add("window_state", [&window](const CommandArgs&) {
    const double scale = window_scale(window);
    const QRect frame = window.frameGeometry();
    Json state = Json::object();
    state["visible"] = window.isVisible();
    state["minimized"] = window.isMinimized();
    state["maximized"] = window.isMaximized();
    state["always_on_top"] = window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    state["x"] = to_physical(frame.x(), scale);
    state["y"] = to_physical(frame.y(), scale);
    state["width"] = to_physical(frame.width(), scale);
    state["height"] = to_physical(frame.height(), scale);
    state["scale_factor"] = scale;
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
    const double x = number_arg(args, "x"), y = number_arg(args, "y");
    const double width = number_arg(args, "width"), height = number_arg(args, "height");
    const double scale = window_scale(window);
    window.setGeometry(to_logical(x, scale), to_logical(y, scale), to_logical(width, scale), to_logical(height, scale));
    return CommandResult::ok(nullptr);
  });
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
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != enabled) {
      const bool was_visible = window.isVisible();
      window.setWindowFlag(Qt::WindowStaysOnTopHint, enabled);
      // Changing window flags hides the window; put it back as it was.
      if (was_visible) window.show();
    }
    return CommandResult::ok(nullptr);
  });
  registry.add("window_set_min_size", [&window](const CommandArgs& args) {
    window.setMinimumSize(static_cast<int>(number_arg(args, "width")), static_cast<int>(number_arg(args, "height")));
    return CommandResult::ok(nullptr);
  });
  registry.add("window_set_resizable", [&window](const CommandArgs& args) {
    if (bool_arg(args, "enabled")) {
      window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
      window.setMaximumSize(window.size());
    }
    return CommandResult::ok(nullptr);
  });
  registry.add("window_start_drag", [&window](const CommandArgs&) {
    QWindow* handle = window.windowHandle();
    return CommandResult::ok(handle != nullptr && handle->startSystemMove());
  });
}

}  // namespace dovrin::app
