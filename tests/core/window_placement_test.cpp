#include <gtest/gtest.h>

#include "core/stores.h"
#include "core/window_placement.h"
#include "data_test_support.h"

namespace dovrin {

void PrintTo(const WindowRect& rect, std::ostream* out) {
  *out << "(" << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

namespace {

using testing::TempDir;
using testing::write_text;

// Two monitors side by side: a 1920 × 1080 one with a 40 px task bar at the bottom and
// a 2560 × 1440 one to its right with a 40 px bar at the top.
const Monitor kLeft{"DISPLAY1", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0};
const Monitor kRight{"DISPLAY2", {1920, 0, 2560, 1440}, {1920, 40, 2560, 1400}, 1.5};

SavedWindowState saved(WindowRect rect, std::string monitor_name = "", std::optional<WindowRect> work_area = {},
                       bool maximized = false) {
  SavedWindowState state;
  state.rect = rect;
  state.maximized = maximized;
  state.monitor.name = std::move(monitor_name);
  state.monitor.work_area = work_area;
  return state;
}

TEST(WindowPlacement, ReadsOnlyUsableRecordsAndReadsTheRestLeniently) {
  struct Case {
    const char* record;
    bool usable;
  };
  const Case cases[] = {
      {R"({"rect": {"x": 10, "y": 20, "width": 900, "height": 320}})", true},
      {R"({"rect": {"x": -10.4, "y": 20, "width": 1000.6, "height": 400}})", true},
      {R"({"rect": {"x": 10, "y": 20, "width": 899, "height": 800}})", false},
      {R"({"rect": {"x": 10, "y": 20, "width": 1000, "height": 319}})", false},
      {R"({"rect": {"x": "10", "y": 20, "width": 1000, "height": 800}})", false},
      {R"({"rect": {"y": 20, "width": 1000, "height": 800}})", false},
      {R"({"maximized": true})", false},
      {R"([])", false},
  };
  for (const Case& c : cases) EXPECT_EQ(read_saved_window_state(Json::parse(c.record)).has_value(), c.usable) << c.record;

  const auto rounded = read_saved_window_state(Json::parse(cases[1].record));
  EXPECT_EQ(rounded->rect, (WindowRect{-10, 20, 1001, 400}));
  EXPECT_EQ(rounded->dock_side, DockSide::Right);
  EXPECT_FALSE(rounded->maximized);
  EXPECT_EQ(rounded->saved_at_ms, 0);

  const auto lenient = read_saved_window_state(Json::parse(R"({"rect": {"x": 0, "y": 0, "width": 1000, "height": 800},
    "maximized": "true", "dock_side": "LEFT", "monitor": {"name": "  DISPLAY2 ", "work_area": {"x": 1}}})"));
  EXPECT_FALSE(lenient->maximized);
  EXPECT_EQ(lenient->dock_side, DockSide::Right);
  EXPECT_EQ(lenient->monitor.name, "DISPLAY2");
  EXPECT_FALSE(lenient->monitor.work_area);

  SavedWindowState full = saved({5, 6, 1000, 700}, "DISPLAY1", kLeft.work_area, true);
  full.monitor.position = kLeft.bounds;
  full.dock_side = DockSide::Left;
  full.saved_at_ms = 1783092373629;
  full.saved_at = "1783092373629";
  const Json written = saved_window_state_json(full);
  EXPECT_EQ(written.dump(),
            R"({"version":1,"saved_at":"1783092373629","saved_at_ms":1783092373629,)"
            R"("rect":{"x":5,"y":6,"width":1000,"height":700},"maximized":true,)"
            R"("monitor":{"name":"DISPLAY1","position":{"x":0,"y":0,"width":1920,"height":1080},)"
            R"("work_area":{"x":0,"y":0,"width":1920,"height":1040}},"dock_side":"left"})");
  const auto read_back = read_saved_window_state(written);
  EXPECT_EQ(read_back->rect, full.rect);
  EXPECT_EQ(read_back->monitor.work_area, full.monitor.work_area);
  EXPECT_EQ(read_back->dock_side, DockSide::Left);
}

TEST(WindowPlacement, ExpandedMeansMaximizedOrMatchingOrCoveringTheWorkAreaWithinEightPixels) {
  const WindowRect area{0, 0, 1920, 1040};
  struct Case {
    WindowRect window;
    bool os_maximized;
    bool expanded;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1040}, false, true},
      {{8, -8, 1912, 1048}, false, true},      // each within 8
      {{9, 0, 1911, 1040}, false, false},      // left edge 9 px in
      {{-20, -20, 1960, 1100}, false, true},   // covers
      {{0, 0, 1920, 1031}, false, false},      // bottom 9 px short
      {{100, 100, 960, 800}, true, true},
      {{100, 100, 960, 800}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_window_expanded(c.window, area, c.os_maximized), c.expanded)
        << c.window.x << "," << c.window.y << " " << c.window.width << "x" << c.window.height;
  }
  EXPECT_FALSE(is_window_expanded(area, std::nullopt, false));
}

TEST(WindowPlacement, RestoreChoosesTheMonitorAndKeepsTheWindowInsideItsWorkArea) {
  const std::vector<Monitor> both = {kLeft, kRight};
  struct Case {
    const char* title;
    std::optional<SavedWindowState> saved;
    std::vector<Monitor> monitors;
    std::optional<std::size_t> primary;
    std::optional<WindowRect> restored;
  };
  const Case cases[] = {
      {"nothing saved", std::nullopt, both, 0, std::nullopt},
      {"no monitors", saved({0, 0, 1000, 800}), {}, std::nullopt, std::nullopt},
      {"same place on the named monitor", saved({2000, 100, 1000, 800}, "DISPLAY2", kRight.work_area), both, 0,
       WindowRect{2000, 100, 1000, 800}},
      // The bar moved from the bottom to the top: 40 px down with the work area.
      {"follows a moved work area", saved({2000, 100, 1000, 800}, " DISPLAY2 ", WindowRect{1920, 0, 2560, 1400}),
       both, 0, WindowRect{2000, 140, 1000, 800}},
      // Centre (2000, 900) lies on the right monitor; the left part hung over the edge.
      {"name unknown: monitor under the centre, pulled inside", saved({1500, 500, 1000, 800}, "GONE"), both, 0,
       WindowRect{1920, 500, 1000, 800}},
      {"centre on no monitor: primary", saved({9000, 0, 1000, 800}, "GONE"), both, 1,
       WindowRect{3480, 40, 1000, 800}},
      {"centre on no monitor, no primary: first", saved({9000, 0, 1000, 800}), both, std::nullopt,
       WindowRect{920, 0, 1000, 800}},
      {"empty names never match", saved({2000, 100, 1000, 800}, "", WindowRect{0, 0, 10, 10}),
       {{"", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}, kRight}, 0, WindowRect{2000, 100, 1000, 800}},
      {"expanded: exactly the work area", saved({0, 0, 1000, 800}, "DISPLAY2", std::nullopt, true), both, 0,
       kRight.work_area},
      {"larger than the work area: at its left and top edges", saved({300, 300, 3000, 2000}, "DISPLAY1"), both, 0,
       WindowRect{0, 0, 3000, 2000}},
      {"minimum size", saved({100, 100, 500, 200}, "DISPLAY1"), both, 0, WindowRect{100, 100, 900, 320}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(restored_window_rect(c.saved, c.monitors, c.primary), c.restored) << c.title;
  }
}

TEST(WindowPlacement, CloseSaveKeepsTheNormalRectangleWhileExpanded) {
  SavedWindowState previous = saved({100, 100, 1000, 800});
  previous.dock_side = DockSide::Left;
  struct Case {
    const char* title;
    WindowSnapshot window;
    std::optional<SavedWindowState> previous;
    WindowRect rect;
    bool maximized;
    DockSide dock_side;
  };
  const Case cases[] = {
      {"left half", {{0, 0, 960, 1040}, kLeft, {kLeft, kRight}, false}, previous, {0, 0, 960, 1040}, false,
       DockSide::Left},
      {"right half", {{960, 0, 960, 1040}, kLeft, {kLeft, kRight}, false}, previous, {960, 0, 960, 1040}, false,
       DockSide::Right},
      {"centred counts as right", {{460, 0, 1000, 800}, kLeft, {kLeft, kRight}, false}, previous,
       {460, 0, 1000, 800}, false, DockSide::Right},
      {"expanded keeps rect and side", {{1922, 44, 2556, 1396}, kRight, {kLeft, kRight}, false}, previous,
       previous.rect, true, DockSide::Left},
      {"expanded without a record", {{1920, 40, 2560, 1400}, kRight, {kLeft, kRight}, false}, std::nullopt,
       {1920, 40, 2560, 1400}, true, DockSide::Right},
      {"maximized by the system", {{10, 10, 1000, 800}, kLeft, {kLeft}, true}, previous, previous.rect, true,
       DockSide::Left},
      {"unknown monitor: first monitor's work area", {{0, 0, 1920, 1040}, std::nullopt, {kLeft, kRight}, false},
       previous, previous.rect, true, DockSide::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const SavedWindowState state = window_state_to_save(c.window, c.previous, 42);
    EXPECT_EQ(state.rect, c.rect);
    EXPECT_EQ(state.maximized, c.maximized);
    EXPECT_EQ(state.dock_side, c.dock_side);
    EXPECT_EQ(state.saved_at_ms, 42);
    EXPECT_EQ(state.saved_at, "42");
    EXPECT_EQ(state.monitor.name, c.window.current_monitor ? c.window.current_monitor->name : "");
    EXPECT_EQ(state.monitor.work_area.has_value(), c.window.current_monitor.has_value());
  }
}

TEST(WindowPlacement, CloseSaveAndStartUpRestoreGoThroughTheUiStateFile) {
  TempDir folder;
  ASSERT_FALSE(save_store(folder.path(), Store::AppUiState, {{"active_tab", "manholes"}}));
  EXPECT_FALSE(restore_window_placement(folder.path(), {kLeft}, 0));

  const WindowSnapshot normal{{200, 150, 1100, 700}, kLeft, {kLeft, kRight}, false};
  EXPECT_FALSE(save_window_placement(folder.path(), normal, 1000));
  const WindowSnapshot expanded{kRight.work_area, kRight, {kLeft, kRight}, false};
  EXPECT_FALSE(save_window_placement(folder.path(), expanded, 2000));

  const Json ui_state = load_store(folder.path(), Store::AppUiState);
  EXPECT_EQ(ui_state["active_tab"], "manholes");
  EXPECT_EQ(ui_state["window_state"]["rect"], Json({{"x", 200}, {"y", 150}, {"width", 1100}, {"height", 700}}));
  EXPECT_EQ(ui_state["window_state"]["maximized"], true);
  EXPECT_EQ(ui_state["window_state"]["saved_at_ms"], 2000);
  EXPECT_EQ(restore_window_placement(folder.path(), {kLeft, kRight}, 0), kRight.work_area);
  // Back on one monitor: the other is gone, so the first takes the expanded window.
  EXPECT_EQ(restore_window_placement(folder.path(), {kLeft}, 0), kLeft.work_area);

  write_text(folder / "app_ui_state.json", "5");
  EXPECT_FALSE(save_window_placement(folder.path(), normal, 3000));
  EXPECT_EQ(restore_window_placement(folder.path(), {kLeft}, 0), normal.outer);

  write_text(folder / "file", "");
  const auto failure = save_window_placement(folder / "file", normal, 4000);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->rfind("Window placement save failed: Failed to write app UI state: ", 0), 0u) << *failure;
}

}  // namespace
}  // namespace dovrin
