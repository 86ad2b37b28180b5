/*
 * Turns the window_state record of the application UI state store into a placement at start-up,
 * and the window back into a record at close. Reading goes member by member and tolerates bad
 * members (read_saved_window_state), and writing goes through saved_window_state_json. The two
 * decisions are pure functions. restored_window_rect picks a monitor and fits the saved rectangle
 * into its work area. window_state_to_save decides whether the window is expanded and which normal
 * rectangle and dock side to keep. restore_window_placement and save_window_placement only wrap
 * these in a store load and save.
 */
#include "core/window_placement.h"

#include <algorithm>
#include <cmath>

#include "core/stores.h"
#include "core/unicode_text.h"

namespace dovrin {

namespace {

// Far beyond any desktop, and small enough that sums of coordinates never overflow.
constexpr double kCoordinateLimit = 1 << 24;

// The value is clamped to ±2^24 before rounding half away from zero, so the int cast cannot
// overflow. 1e12 reads as 16777216 and 12.5 as 13. Non-numbers and non-finite values read as
// absent.
std::optional<int> read_coordinate(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<int>(std::lround(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

// All four members must be numbers, otherwise the whole rectangle is absent. Zero or negative
// sizes pass here; callers check sizes.
std::optional<WindowRect> read_rect(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_object()) return std::nullopt;
  const auto x = read_coordinate(*it, "x");
  const auto y = read_coordinate(*it, "y");
  const auto width = read_coordinate(*it, "width");
  const auto height = read_coordinate(*it, "height");
  if (!x || !y || !width || !height) return std::nullopt;
  return WindowRect{*x, *y, *width, *height};
}

// A missing or non-object monitor gives an empty name and no rectangles rather than a failure.
SavedWindowMonitor read_monitor(const Json& record) {
  SavedWindowMonitor monitor;
  auto it = record.find("monitor");
  if (it == record.end() || !it->is_object()) return monitor;
  if (auto name = it->find("name"); name != it->end() && name->is_string()) {
    monitor.name = trim_white_space(name->get<std::string>());
  }
  monitor.position = read_rect(*it, "position");
  monitor.work_area = read_rect(*it, "work_area");
  return monitor;
}

Json rect_json(const WindowRect& rect) {
  return Json{{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

struct Centre {
  double x;
  double y;
};

// Half sizes are computed in double, so an odd width keeps its half pixel: x 0 with width 901
// gives 450.5.
Centre centre_of(const WindowRect& rect) { return {rect.x + rect.width / 2.0, rect.y + rect.height / 2.0}; }

// Half-open on the right and bottom, so a point on the edge shared by two side-by-side monitors
// belongs to only one of them.
bool contains(const WindowRect& area, Centre point) {
  return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y && point.y < area.y + area.height;
}

bool within_tolerance(int a, int b) { return std::abs(a - b) <= kWindowEdgeTolerance; }

// Keeps [start, start + length) inside the area's span where it fits, else at its start.
int clamp_into(int start, int length, int area_start, int area_length) {
  // Example: a window 1000 wide at x 1500 in an area from 0, 1920 wide, gets x 920, the largest
  // start that fits. A window 2000 wide gets max(0, -80) = 0 as the upper bound, so it starts at
  // the area's left edge.
  return std::clamp(start, area_start, std::max(area_start, area_start + area_length - length));
}

// Names are compared trimmed on both sides. An empty saved name never matches, and the first
// monitor with the name wins.
const Monitor* monitor_named(const std::vector<Monitor>& monitors, const std::string& saved_name) {
  const std::string name = trim_white_space(saved_name);
  if (name.empty()) return nullptr;
  for (const Monitor& monitor : monitors) {
    if (trim_white_space(monitor.name) == name) return &monitor;
  }
  return nullptr;
}

// The first monitor in list order whose work area holds the point.
const Monitor* monitor_under(const std::vector<Monitor>& monitors, Centre point) {
  for (const Monitor& monitor : monitors) {
    if (contains(monitor.work_area, point)) return &monitor;
  }
  return nullptr;
}

}  // namespace

// Only rect is required, and it must meet the minimum size. version is read rounded like a
// coordinate, saved_at_ms is truncated, maximized is true only for a JSON true, and any dock_side
// other than exactly "left" reads as Right.
std::optional<SavedWindowState> read_saved_window_state(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const std::optional<WindowRect> rect = read_rect(value, "rect");
  if (!rect || rect->width < kMinimumWindowWidth || rect->height < kMinimumWindowHeight) return std::nullopt;
  SavedWindowState state;
  state.rect = *rect;
  if (auto version = read_coordinate(value, "version")) state.version = *version;
  if (auto saved_at = value.find("saved_at"); saved_at != value.end() && saved_at->is_string()) {
    state.saved_at = saved_at->get<std::string>();
  }
  if (auto ms = value.find("saved_at_ms"); ms != value.end() && ms->is_number() && std::isfinite(ms->get<double>())) {
    state.saved_at_ms = static_cast<std::int64_t>(ms->get<double>());
  }
  auto maximized = value.find("maximized");
  state.maximized = maximized != value.end() && maximized->is_boolean() && maximized->get<bool>();
  state.monitor = read_monitor(value);
  auto dock_side = value.find("dock_side");
  state.dock_side = dock_side != value.end() && *dock_side == "left" ? DockSide::Left : DockSide::Right;
  return state;
}

// All seven members are always written, the monitor name even when empty. Monitor rectangles are
// written only when present.
Json saved_window_state_json(const SavedWindowState& state) {
  Json monitor = Json::object();
  monitor["name"] = state.monitor.name;
  if (state.monitor.position) monitor["position"] = rect_json(*state.monitor.position);
  if (state.monitor.work_area) monitor["work_area"] = rect_json(*state.monitor.work_area);
  Json record = Json::object();
  record["version"] = state.version;
  record["saved_at"] = state.saved_at;
  record["saved_at_ms"] = state.saved_at_ms;
  record["rect"] = rect_json(state.rect);
  record["maximized"] = state.maximized;
  record["monitor"] = std::move(monitor);
  record["dock_side"] = state.dock_side == DockSide::Left ? "left" : "right";
  return record;
}

// matches accepts a window within 8 px of the work area on every edge. covers also accepts one
// reaching past the area. Example: on a 1920×1040 area at 0,0, a window at -8,-8 sized 1936×1056
// fails matches (16 px wider) but passes covers.
bool is_window_expanded(const WindowRect& window, const std::optional<WindowRect>& work_area, bool os_maximized) {
  if (os_maximized) return true;
  // With no work area, only the system's maximization can make the window expanded.
  if (!work_area) return false;
  const WindowRect& area = *work_area;
  const bool matches = within_tolerance(window.x, area.x) && within_tolerance(window.y, area.y) &&
                       within_tolerance(window.width, area.width) && within_tolerance(window.height, area.height);
  const bool covers = window.x <= area.x + kWindowEdgeTolerance && window.y <= area.y + kWindowEdgeTolerance &&
                      window.x + window.width >= area.x + area.width - kWindowEdgeTolerance &&
                      window.y + window.height >= area.y + area.height - kWindowEdgeTolerance;
  return matches || covers;
}

std::optional<WindowRect> restored_window_rect(const std::optional<SavedWindowState>& saved,
                                               const std::vector<Monitor>& monitors,
                                               std::optional<std::size_t> primary) {
  if (!saved || monitors.empty()) return std::nullopt;
  // Monitor choice in order: the saved name, then the monitor under the saved centre, then the
  // primary when its index is valid, then the first listed.
  const Monitor* target = monitor_named(monitors, saved->monitor.name);
  // Only a name match counts as the same monitor, and the work-area shift below depends on it.
  const bool same_monitor = target != nullptr;
  if (!target) target = monitor_under(monitors, centre_of(saved->rect));
  if (!target && primary && *primary < monitors.size()) target = &monitors[*primary];
  if (!target) target = &monitors.front();

  const WindowRect& area = target->work_area;
  // A maximized state restores to the full work area, not to the saved normal rectangle.
  if (saved->maximized) return area;

  WindowRect rect = saved->rect;
  // Example: the saved work area started at y 0 and now starts at y 40. A window saved at y 100
  // comes back at y 140.
  if (same_monitor && saved->monitor.work_area) {
    // The task bar may have moved since: keep the same place relative to the work area.
    rect.x += area.x - saved->monitor.work_area->x;
    rect.y += area.y - saved->monitor.work_area->y;
  }
  // Sizes are raised to the minimum before clamping, so the clamp uses the final size.
  rect.width = std::max(rect.width, kMinimumWindowWidth);
  rect.height = std::max(rect.height, kMinimumWindowHeight);
  // A window larger than the area is placed at the area's start on that axis.
  rect.x = clamp_into(rect.x, rect.width, area.x, area.width);
  rect.y = clamp_into(rect.y, rect.height, area.y, area.height);
  return rect;
}

SavedWindowState window_state_to_save(const WindowSnapshot& window, const std::optional<SavedWindowState>& previous,
                                      std::int64_t now_ms) {
  // The work area comes from the current monitor, else from the first listed monitor, else there
  // is none. With none, the dock side is always Right.
  std::optional<WindowRect> work_area;
  if (window.current_monitor) {
    work_area = window.current_monitor->work_area;
  } else if (!window.monitors.empty()) {
    work_area = window.monitors.front().work_area;
  }
  const bool expanded = is_window_expanded(window.outer, work_area, window.os_maximized);

  SavedWindowState state;
  state.saved_at_ms = now_ms;
  // saved_at holds the same milliseconds as decimal text.
  state.saved_at = std::to_string(now_ms);
  state.maximized = expanded;
  // While expanded, the outer frame is the expanded size, so the previous normal rectangle and
  // dock side are kept. With no previous record, the expanded frame itself becomes the normal
  // rectangle.
  if (expanded && previous) {
    state.rect = previous->rect;
    state.dock_side = previous->dock_side;
  } else {
    state.rect = window.outer;
    // A centre strictly left of the work area's centre docks Left. Exactly at the centre or right
    // of it docks Right.
    const bool left_of_centre = work_area && centre_of(window.outer).x < centre_of(*work_area).x;
    state.dock_side = left_of_centre ? DockSide::Left : DockSide::Right;
  }
  // Without a current monitor the saved monitor stays empty, so the next restore chooses by
  // centre, primary or first monitor.
  if (window.current_monitor) {
    state.monitor = {trim_white_space(window.current_monitor->name), window.current_monitor->bounds,
                     window.current_monitor->work_area};
  }
  return state;
}

std::optional<WindowRect> restore_window_placement(const std::filesystem::path& data_dir,
                                                   const std::vector<Monitor>& monitors,
                                                   std::optional<std::size_t> primary) {
  const Json ui_state = load_store(data_dir, Store::AppUiState);
  // A present but unusable record also restores nothing, through read_saved_window_state answering
  // nullopt.
  if (!ui_state.is_object() || !ui_state.contains("window_state")) return std::nullopt;
  return restored_window_rect(read_saved_window_state(ui_state["window_state"]), monitors, primary);
}

std::optional<std::string> save_window_placement(const std::filesystem::path& data_dir, const WindowSnapshot& window,
                                                 std::int64_t now_ms) {
  Json ui_state = load_store(data_dir, Store::AppUiState);
  // A non-object store is replaced by an empty object, dropping what it held. In an object store,
  // every member but window_state is kept.
  if (!ui_state.is_object()) ui_state = Json::object();
  std::optional<SavedWindowState> previous;
  // The previous record supplies the normal rectangle and dock side to keep while the window is
  // expanded.
  if (auto saved = ui_state.find("window_state"); saved != ui_state.end()) previous = read_saved_window_state(*saved);
  ui_state["window_state"] = saved_window_state_json(window_state_to_save(window, previous, now_ms));
  // The store's error is prefixed, ready to be written to standard error.
  if (auto error = save_store(data_dir, Store::AppUiState, ui_state)) return "Window placement save failed: " + *error;
  return std::nullopt;
}

}  // namespace dovrin
