// Cost of every big-number form next to a plain snprintf("%.3f") of the same
// amounts, in the same run. The money, gem and profit labels refresh every
// frame, so each form should stay under 2 µs a call and within 10 times the
// snprintf baseline.
//
// Each benchmark formats a sweep of amounts once per iteration; "per_call"
// is the time of one call. Band 0 sweeps 1 to 10^120, band 1 only the
// amounts below 10^8 (written whole, the labels' usual case early on).
// Runs are repeated and the medians summed up in a table at the end.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/ExtensionsUtil.h"

namespace {

using format::ExtensionsUtil;

std::vector<double> Amounts(int band) {
  // Eight steps a decade, with a varying mantissa so digits differ.
  const int lastStep = band == 0 ? 120 * 8 : 8 * 8 - 1;
  std::vector<double> amounts;
  for (int step = 0; step <= lastStep; ++step) {
    amounts.push_back(std::pow(10.0, step / 8.0) * (1.0 + (step % 7) * 0.0137));
  }
  return amounts;
}

struct Context {
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  engine::Localization texts{resources, "en"};
  engine::CultureInfo culture = *engine::CultureInfo::ForLanguage("en");
};

Context& Shared() {
  static Context context;
  return context;
}

void SetPerCall(benchmark::State& state, size_t callsPerIteration) {
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(callsPerIteration),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_snprintf(benchmark::State& state) {
  const auto amounts = Amounts(static_cast<int>(state.range(0)));
  char buffer[512];
  for (auto _ : state) {
    for (double amount : amounts) {
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof(buffer), "%.3f", amount));
      benchmark::ClobberMemory();
    }
  }
  SetPerCall(state, amounts.size());
}

using UnitForm = std::string (*)(double, std::string&, const engine::Localization&, const engine::CultureInfo&);
using NoUnitForm = std::string (*)(double, const engine::Localization&, const engine::CultureInfo&);

void RunUnitForm(benchmark::State& state, UnitForm form) {
  const auto amounts = Amounts(static_cast<int>(state.range(0)));
  Context& context = Shared();
  std::string unit;
  // First calls build the cached formatters; not what a frame pays.
  for (double amount : amounts) form(amount, unit, context.texts, context.culture);
  for (auto _ : state) {
    for (double amount : amounts) benchmark::DoNotOptimize(form(amount, unit, context.texts, context.culture));
  }
  SetPerCall(state, amounts.size());
}

void RunNoUnitForm(benchmark::State& state, NoUnitForm form) {
  const auto amounts = Amounts(static_cast<int>(state.range(0)));
  Context& context = Shared();
  for (double amount : amounts) form(amount, context.texts, context.culture);
  for (auto _ : state) {
    for (double amount : amounts) benchmark::DoNotOptimize(form(amount, context.texts, context.culture));
  }
  SetPerCall(state, amounts.size());
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_snprintf)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToShortUnit, &ExtensionsUtil::ToShortUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToShortNoDecimalsUnit, &ExtensionsUtil::ToShortNoDecimalsUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToShortNoDecimalsInUnit, &ExtensionsUtil::ToShortNoDecimalsInUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToShortNeverDecimalsInUnit, &ExtensionsUtil::ToShortNeverDecimalsInUnit)
    ->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToLongUnit, &ExtensionsUtil::ToLongUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToLongNoDecimalsUnit, &ExtensionsUtil::ToLongNoDecimalsUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToPerSecondUnit, &ExtensionsUtil::ToPerSecondUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunUnitForm, ToNoDecimalsPerMinuteUnit, &ExtensionsUtil::ToNoDecimalsPerMinuteUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunNoUnitForm, ToNoDecimalsNoUnit, &ExtensionsUtil::ToNoDecimalsNoUnit)->Apply(Configure);
BENCHMARK_CAPTURE(RunNoUnitForm, ToShortUnitWithUnits, &ExtensionsUtil::ToShortUnitWithUnits)->Apply(Configure);

// The console report plus a closing table of medians against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      auto counter = run.counters.find("per_call");
      if (counter == run.counters.end()) continue;
      _medians[run.run_name.function_name + "/" + run.run_name.args] = counter->second.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nMedian per call (target: at most 2 us and 10 x snprintf of the same amounts)\n");
    for (const char* band : {"/0", "/1"}) {
      const auto baseline = _medians.find(std::string("BM_snprintf") + band);
      if (baseline == _medians.end()) continue;
      std::printf("%s\n", std::string(band) == "/0" ? "amounts 1 to 1e120:" : "amounts 1 to 1e8:");
      std::printf("  %-28s %9.1f ns\n", "snprintf(\"%.3f\")", baseline->second * 1e9);
      for (const auto& [name, seconds] : _medians) {
        if (!name.ends_with(band) || name.rfind("BM_snprintf", 0) == 0) continue;
        const double ratio = seconds / baseline->second;
        const bool withinTarget = seconds <= 2e-6 && ratio <= 10;
        const size_t first = name.find('/');
        const std::string form = name.substr(first + 1, name.rfind('/') - first - 1);
        std::printf("  %-28s %9.1f ns  %5.2f x  %s\n", form.c_str(), seconds * 1e9, ratio,
                    withinTarget ? "ok" : "OVER TARGET");
      }
    }
  }

 private:
  std::map<std::string, double> _medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
