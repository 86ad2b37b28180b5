#pragma once

// Where the frameless main window comes back: the placement record kept as
// `window_state` in the application UI state, and the two host decisions made over it
// (restore at start-up, save on the close request), as pure functions over plain
// records. All rectangles are outer frames in physical pixels, screen coordinates.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app_identity.h"
#include "core/json.h"

namespace dovrin {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowRect&) const = default;
};

struct Monitor {
  std::string name;
  WindowRect bounds;  // the whole monitor (saved as `position`)
  WindowRect work_area;  // without task bars
  double scale_factor = 1.0;
};

struct SavedWindowMonitor {
  std::string name;  // trimmed; may be empty
  std::optional<WindowRect> position;
  std::optional<WindowRect> work_area;
};

enum class DockSide { Left, Right };

struct SavedWindowState {
  int version = 1;
  std::string saved_at;
  std::int64_t saved_at_ms = 0;
  WindowRect rect;  // the normal, not expanded, rectangle
  bool maximized = false;  // expanded when saved
  SavedWindowMonitor monitor;
  DockSide dock_side = DockSide::Right;
};

inline constexpr int kMinimumWindowWidth = identity::kMinimumWidth;
inline constexpr int kMinimumWindowHeight = identity::kMinimumHeight;
inline constexpr int kWindowEdgeTolerance = 8;

// nullopt unless `value` is a usable record: `rect` of four finite numbers at least
// 900 × 320. Unknown or missing members read leniently.
std::optional<SavedWindowState> read_saved_window_state(const Json& value);
Json saved_window_state_json(const SavedWindowState& state);

// Expanded: maximized by the system, or matching or covering the work area within the
// edge tolerance on every side.
bool is_window_expanded(const WindowRect& window, const std::optional<WindowRect>& work_area, bool os_maximized);

// The rectangle to give the window before it is shown, or nullopt to leave it alone.
// `primary` is the index of the primary monitor in `monitors`, when known.
std::optional<WindowRect> restored_window_rect(const std::optional<SavedWindowState>& saved,
                                               const std::vector<Monitor>& monitors,
                                               std::optional<std::size_t> primary);

// What the window looks like when it is asked to close.
struct WindowSnapshot {
  WindowRect outer;
  std::optional<Monitor> current_monitor;  // the monitor the window is on, when known
  std::vector<Monitor> monitors;
  bool os_maximized = false;
};

// The record to keep: while expanded the previous normal rectangle and dock side stay.
SavedWindowState window_state_to_save(const WindowSnapshot& window, const std::optional<SavedWindowState>& previous,
                                      std::int64_t now_ms);

// --- What the desktop app calls -------------------------------------------------------

// At start-up, before the window is shown: reads `window_state` from the application UI
// state of `data_dir` and answers the rectangle to apply (leave OS maximization, set the
// size, then the position), or nullopt when nothing is to be restored (then use the
// default size).
std::optional<WindowRect> restore_window_placement(const std::filesystem::path& data_dir,
                                                   const std::vector<Monitor>& monitors,
                                                   std::optional<std::size_t> primary);

// When the main window is asked to close: writes the placement into the application UI
// state. Answers the line to write to standard error when that failed; the close goes on.
std::optional<std::string> save_window_placement(const std::filesystem::path& data_dir, const WindowSnapshot& window,
                                                 std::int64_t now_ms);

}  // namespace dovrin
