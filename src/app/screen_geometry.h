#pragma once

// Qt's screens and the window's frame as the placement records see them: outer
// rectangles in physical pixels.

#include <optional>
#include <vector>

#include "core/window_placement.h"

class QScreen;
class QWidget;

namespace dovrin::app {

Monitor monitor_of(const QScreen& screen);
std::vector<Monitor> all_monitors();
std::optional<std::size_t> primary_monitor_index();

WindowRect physical_frame(const QWidget& window);
void set_physical_frame(QWidget& window, const WindowRect& rect);

// The window as it is now, for the placement saved on close.
WindowSnapshot snapshot_of(const QWidget& window);

}  // namespace dovrin::app
