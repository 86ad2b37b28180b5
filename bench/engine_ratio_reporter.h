#pragma once

// Console output plus, at the end, the cost of each engine call (request line in, answer
// line out) as a multiple of parsing and re-serialising its arguments' JSON alone:
// "NAME/engine_call" against "NAME/json_only". CPU time,
// since the machines these run on are shared.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dovrin::bench {

class EngineRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        cpu_time_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    static const std::string kEngine = "/engine_call";
    for (const auto& [name, engine_time] : cpu_time_) {
      if (!name.ends_with(kEngine)) continue;
      const std::string request = name.substr(0, name.size() - kEngine.size());
      const auto baseline = cpu_time_.find(request + "/json_only");
      if (baseline == cpu_time_.end() || baseline->second <= 0) continue;
      std::printf("%s: engine call = %.2f x parsing and re-serialising the JSON alone\n", request.c_str(),
                  engine_time / baseline->second);
    }
  }

 private:
  std::map<std::string, double> cpu_time_;
};

// One batch request line: the text an engine call starts from.
inline std::string request_line(std::string_view command, std::string_view args_text) {
  std::string line = "{\"command\":\"";
  line.append(command).append("\",\"args\":").append(args_text).append("}");
  return line;
}

// Runs every registered benchmark with the ratio summary; the body of main().
inline int run_with_engine_ratios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  EngineRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace dovrin::bench
