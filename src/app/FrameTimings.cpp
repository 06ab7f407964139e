/*
 * Collects one sample per frame and boils them down to a median and a 99th percentile for each
 * measured part. The percentiles are computed anew from all samples at each request, so samples
 * may still be added between reports.
 */
#include "app/FrameTimings.h"

#include <algorithm>
#include <cmath>

namespace app {

// Takes the values as a copy because nth_element reorders them. With 10 values, 0.5 gives rank 5
// and index 4, and 0.99 gives rank 10 and index 9, the largest. The rank is kept at 1 or more so
// that fraction 0 picks the smallest instead of wrapping the unsigned index.
double FrameTimings::Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size()));
  const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
  return values[index];
}

FrameTimings::Figures FrameTimings::Of(double Sample::*field) const {
  std::vector<double> values;
  values.reserve(_samples.size());
  for (const Sample& sample : _samples) values.push_back(sample.*field);
  return {Percentile(values, 0.5), Percentile(values, 0.99)};
}

FrameTimings::Figures FrameTimings::Simulation() const { return Of(&Sample::simulationMs); }
FrameTimings::Figures FrameTimings::Drawing() const { return Of(&Sample::drawingMs); }
FrameTimings::Figures FrameTimings::Total() const { return Of(&Sample::totalMs); }

double FrameTimings::ProcessCpuMsPerFrame() const {
  return _samples.empty() ? 0 : _processCpuMs / static_cast<double>(_samples.size());
}

// ordered_json keeps the keys in the order they are added here.
nlohmann::ordered_json FrameTimings::Report() const {
  auto figures = [](const Figures& f) {
    nlohmann::ordered_json out;
    // Microsecond precision is plenty and keeps the line readable.
    out["median"] = std::round(f.median * 1000.0) / 1000.0;
    out["p99"] = std::round(f.p99 * 1000.0) / 1000.0;
    return out;
  };
  nlohmann::ordered_json report;
  report["frames"] = _samples.size();
  report["simulation_ms"] = figures(Simulation());
  report["drawing_ms"] = figures(Drawing());
  report["total_ms"] = figures(Total());
  report["process_cpu_ms_per_frame"] = std::round(ProcessCpuMsPerFrame() * 1000.0) / 1000.0;
  return report;
}

}  // namespace app
