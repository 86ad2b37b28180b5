/*
 * Feeds arbitrary bytes to calculate_manhole_cy through call_engine, using a registry that holds
 * only the manhole engine and is built once per process.
 */
#include <cstdint>

#include "core/calculations/manhole_calculator.h"
#include "engine_fuzz_call.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dovrin::CommandRegistry registry = [] {
    dovrin::CommandRegistry commands;
    dovrin::register_manhole_engine_command(commands);
    return commands;
  }();
  dovrin::fuzzing::call_engine(registry, "calculate_manhole_cy", data, size);
  return 0;
}
