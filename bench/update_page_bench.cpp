// Reading the versions page, for a page of the usual size and for the largest page the
// check accepts (2 MiB) filled with lines that start patterns and never finish them.

#include <benchmark/benchmark.h>

#include <string>

#include "core/update_page.h"

namespace {

std::string usual_page() {
  std::string page = "<html><body><h1>Software versions</h1><ul>";
  for (int i = 0; i < 40; ++i) page += "<li>Product " + std::to_string(i) + ": 1." + std::to_string(i) + "</li>\n";
  return page + "<li>Dovrin: 26.8</li></ul></body></html>";
}

std::string hostile_page() {
  std::string page;
  while (page.size() < 2 * 1024 * 1024 - 16) page += "- a\n= b\n<li>";
  return page + "\nDovrin = 26.8";
}

void BM_UsualPage(benchmark::State& state) {
  const std::string page = usual_page();
  for (auto _ : state) benchmark::DoNotOptimize(dovrin::read_versions_page(page));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

void BM_HostileLargestPage(benchmark::State& state) {
  const std::string page = hostile_page();
  for (auto _ : state) benchmark::DoNotOptimize(dovrin::read_versions_page(page));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

}  // namespace

BENCHMARK(BM_UsualPage);
BENCHMARK(BM_HostileLargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
