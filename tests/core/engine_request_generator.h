#pragma once

// Batch request lines for the three engines, the same on every run: realistic requests
// with varied numbers, and the faults a client can send (missing and mistyped fields,
// unknown choices, repeated keys, odd numbers, escapes, broken or too deep JSON).

#include <cstdint>
#include <string>
#include <vector>

namespace dovrin::testing {

std::vector<std::string> generated_engine_requests(std::size_t count, std::uint64_t seed);

// FNV-1a, 64 bits: a short fingerprint of an answer.
std::uint64_t text_fingerprint(const std::string& text);

}  // namespace dovrin::testing
