// calculate_custom from a batch request line to its answer line for a typical request, the
// way the CLI answers it, against parsing and re-serialising the same arguments alone; the
// ratio is printed at the end.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "core/calculations/custom_engine.h"
#include "core/command_batch.h"
#include "engine_ratio_reporter.h"

namespace {

using dovrin::Json;

// A base, three risers, two top and two wall openings, four joint gaps.
const std::string kTypicalArgs = R"({"params": {
  "calculator_mode": "custom-structure", "l_in": 48, "w_in": 60, "base_height_in": 48, "base_quantity": 1,
  "risers": [{"height_in": 48, "quantity": 1}, {"height_in": 24, "quantity": 1}, {"height_in": 12, "quantity": 1}],
  "wall_thickness_in": 6, "top_thickness_in": 8, "mono_top_height_in": 0, "bottom_thickness_in": 8,
  "base_extension_in": 6, "top_extension_in": 0, "capacity_deduction_in": 12, "joint_height_basis": "outside",
  "top_quantity": 1, "top_shape": "rectangular",
  "round_top_openings": [{"diameter_in": 24, "quantity": 1}],
  "rect_top_openings": [{"width_in": 24, "length_in": 36, "quantity": 1}],
  "round_wall_openings": [{"width_in": 18, "height_in": 18, "quantity": 1, "part": "base", "allocation_percent": 100}],
  "rect_wall_openings": [{"width_in": 12, "height_in": 30, "quantity": 1, "part": "riser-1", "allocation_percent": 100}],
  "joints": {"top": {"mode": "none"}, "bottom": {"mode": "none"}},
  "joint_gaps": [
    {"id": "riser-0__base", "upper_part": "riser-0", "lower_part": "base",
     "upper_joint": {"profile": "bell", "mode": "add", "circumference_position": "outer-quarter", "height_in": 1.5, "width_in": 0, "thickness_in": 6},
     "lower_joint": {"profile": "tongue", "mode": "add", "circumference_position": "inner-quarter", "height_in": 1.5, "width_in": 0, "thickness_in": 6}},
    {"id": "riser-1__riser-0", "upper_part": "riser-1", "lower_part": "riser-0",
     "upper_joint": {"profile": "bell", "mode": "add", "circumference_position": "outer-quarter", "height_in": 1.5, "width_in": 0, "thickness_in": 6},
     "lower_joint": {"profile": "tongue", "mode": "add", "circumference_position": "inner-quarter", "height_in": 1.5, "width_in": 0, "thickness_in": 6}},
    {"id": "riser-2__riser-1", "upper_part": "riser-2", "lower_part": "riser-1",
     "upper_joint": {"profile": "v-notch-male", "mode": "add", "circumference_position": "mid", "height_in": 2, "width_in": 3, "thickness_in": 6},
     "lower_joint": {"profile": "v-notch-female", "mode": "subtract", "circumference_position": "mid", "height_in": 2, "width_in": 3, "thickness_in": 6}},
    {"id": "top__riser-2", "upper_part": "top", "lower_part": "riser-2",
     "upper_joint": {"profile": "butt-flat", "mode": "none", "height_in": 0, "width_in": 0, "thickness_in": 6},
     "lower_joint": {"profile": "butt-flat", "mode": "none", "height_in": 0, "width_in": 0, "thickness_in": 6}}],
  "price_per_cy": 180, "unit_weight": 4050, "weight_unit": "lb"}})";

// Built once on first use and holding only the custom-engine command, so registry construction
// stays out of every timed iteration and engine_call measures only the answering of the line.
const dovrin::CommandRegistry& custom_registry() {
  static const dovrin::CommandRegistry registry = [] {
    dovrin::CommandRegistry commands;
    dovrin::register_custom_engine_command(commands);
    return commands;
  }();
  return registry;
}

// The request line is built once, before timing, so each iteration covers the whole CLI path:
// reading the batch line, dispatching calculate_custom through the registry, calculating, and
// writing the answer line.
void engine_call(benchmark::State& state) {
  const std::string line = dovrin::bench::request_line("calculate_custom", kTypicalArgs);
  for (auto _ : state) {
    std::string answer = dovrin::answer_batch_line(custom_registry(), line);
    // Any answer without the ok prefix is an error answer; throwing ends the run rather than
    // timing a quick failure, which would make the printed ratio look better than the real engine.
    if (!answer.starts_with("{\"ok\":")) throw std::runtime_error(answer);
    // Keeps the answer from being optimised away as unused.
    benchmark::DoNotOptimize(answer);
  }
}

// The baseline only parses kTypicalArgs and dumps it again, with no dispatch or calculation; the
// reporter divides engine_call's CPU time by this one's.
void json_only(benchmark::State& state) {
  for (auto _ : state) {
    std::string echoed = Json::parse(kTypicalArgs).dump();
    benchmark::DoNotOptimize(echoed);
  }
}

// Runs during static initialisation, before main hands over to the runner. Both names share the
// prefix "custom_typical", so the reporter pairs "/engine_call" with "/json_only" and prints a
// single ratio line for this request.
const bool kRegistered = [] {
  benchmark::RegisterBenchmark("custom_typical/engine_call", engine_call);
  benchmark::RegisterBenchmark("custom_typical/json_only", json_only);
  return true;
}();

}  // namespace

// The shared runner reads the benchmark flags, returns 1 on any flag it does not recognise, and
// runs everything with the ratio reporter.
int main(int argc, char** argv) { return dovrin::bench::run_with_engine_ratios(argc, argv); }
