// A typical manhole request (three wall openings) and a box piece, sent as a batch line and
// answered as one, against parsing and re-serialising the same arguments' JSON alone.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "core/calculations/box_piece.h"
#include "core/calculations/manhole_calculator.h"
#include "core/command_batch.h"
#include "engine_ratio_reporter.h"

namespace {

using dovrin::CommandRegistry;
using dovrin::Json;

// A manhole with two risers, one round top opening and three wall openings, one of them on riser-0
// at allocation_percent 60; each of the three joint gaps pairs a part with the one below it, up to
// the top.
constexpr const char* kManholeArgs = R"({"params": {
  "inside_diameter_in": 48, "wall_thickness_in": 5, "base_wall_height_in": 48, "base_slab_thickness_in": 6,
  "base_extension_in": 6, "risers": [{"height_in": 48, "quantity": 1}, {"height_in": 24, "quantity": 1}],
  "top_slab_thickness_in": 8, "top_extension_in": 0, "mono_top_height_in": 0, "capacity_deduction_in": 12,
  "top_openings": [{"diameter_in": 24, "quantity": 1}], "top_rect_openings": [],
  "wall_round_openings": [
    {"width_in": 18, "height_in": 18, "quantity": 1, "part": "base", "allocation_percent": 100},
    {"width_in": 24, "height_in": 24, "quantity": 1, "part": "riser-0", "allocation_percent": 60}],
  "wall_rect_openings": [
    {"width_in": 30, "height_in": 12, "quantity": 1, "part": "riser-1", "allocation_percent": 100}],
  "joint_gaps": [
    {"id": "riser-0__base", "upper_part": "riser-0", "lower_part": "base",
     "upper_joint": {"profile": "bell", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "outer-quarter"},
     "lower_joint": {"profile": "tongue", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "inner-quarter"}},
    {"id": "riser-1__riser-0", "upper_part": "riser-1", "lower_part": "riser-0",
     "upper_joint": {"profile": "bell", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "outer-quarter"},
     "lower_joint": {"profile": "tongue", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "inner-quarter"}},
    {"id": "top__riser-1", "upper_part": "top", "lower_part": "riser-1",
     "upper_joint": {"profile": "bell", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "outer-quarter"},
     "lower_joint": {"profile": "tongue", "mode": "add", "height_in": 2.5, "width_in": 0,
                     "circumference_position": "inner-quarter"}}],
  "joint_height_basis": "outside", "price_per_cy": 185, "unit_weight": 4050}})";

// A single box piece of type top, with its rectangular and round holes given as plain number
// arrays rather than objects.
constexpr const char* kBoxArgs = R"({"params": {
  "piece_type": "top", "l_in": 48, "w_in": 36, "h": 12, "wt": 6, "bt": 8, "ext": 0, "top_ext": 3,
  "jh_top": 0, "jh_bot": 2, "holes_rect": [[24, 24]], "holes_round": [24, 6],
  "price_per_cy": 185, "unit_weight": 4050}})";

// One registry holds both engines and is built once on first call; the two engine_call benchmarks
// share it, and the command name inside each line picks the engine.
const CommandRegistry& engines() {
  static const CommandRegistry registry = [] {
    CommandRegistry commands;
    dovrin::register_manhole_engine_command(commands);
    dovrin::register_box_engine_command(commands);
    return commands;
  }();
  return registry;
}

// Command and argument text arrive as extra RegisterBenchmark arguments, so one function serves
// both requests; the line is built once, outside the timed loop.
void engine_call(benchmark::State& state, const char* command, const char* args_text) {
  const std::string line = dovrin::bench::request_line(command, args_text);
  for (auto _ : state) {
    std::string answer = dovrin::answer_batch_line(engines(), line);
    // A non-ok answer throws, so a rejected request stops the run instead of timing an error path.
    if (!answer.starts_with("{\"ok\":")) throw std::runtime_error(answer);
    benchmark::DoNotOptimize(answer);
  }
}

// The per-request baseline parses and dumps the same argument text, with no engine involved.
void json_only(benchmark::State& state, const char* args_text) {
  for (auto _ : state) {
    std::string echoed = Json::parse(args_text).dump();
    benchmark::DoNotOptimize(echoed);
  }
}

// Each pair shares a prefix ("manhole_3_wall_openings", "box_piece"), so the reporter prints one
// ratio per request; the command names passed here must be ones registered in engines().
const bool kRegistered = [] {
  benchmark::RegisterBenchmark("manhole_3_wall_openings/engine_call", engine_call, "calculate_manhole_cy",
                               kManholeArgs);
  benchmark::RegisterBenchmark("manhole_3_wall_openings/json_only", json_only, kManholeArgs);
  benchmark::RegisterBenchmark("box_piece/engine_call", engine_call, "calculate_box", kBoxArgs);
  benchmark::RegisterBenchmark("box_piece/json_only", json_only, kBoxArgs);
  return true;
}();

}  // namespace

int main(int argc, char** argv) { return dovrin::bench::run_with_engine_ratios(argc, argv); }
