#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace app {

// Frame times of a timing run (--bench-frames), in milliseconds: the
// simulation step, the drawing (including the buffer swap) and the whole
// frame.
class FrameTimings {
 public:
  struct Sample {
    double simulationMs = 0;
    double drawingMs = 0;
    double totalMs = 0;
  };
  struct Figures {
    double median = 0;
    double p99 = 0;
  };

  void Add(const Sample& sample) { _samples.push_back(sample); }
  size_t count() const { return _samples.size(); }
  // The processor time the whole process (every thread, the software
  // renderer's too) spent over the timed frames. Unlike the frame times it
  // hardly moves when other work shares the cores.
  void SetProcessCpuMs(double ms) { _processCpuMs = ms; }
  double ProcessCpuMsPerFrame() const;

  Figures Simulation() const;
  Figures Drawing() const;
  Figures Total() const;

  // {"frames": n, "simulation_ms": {"median": .., "p99": ..}, "drawing_ms": .., "total_ms": ..,
  //  "process_cpu_ms_per_frame": ..}
  nlohmann::ordered_json Report() const;

  // The value below which `fraction` of the values lie (nearest rank:
  // the ceil(fraction * n)-th smallest); 0 for no values.
  static double Percentile(std::vector<double> values, double fraction);

 private:
  Figures Of(double Sample::*field) const;
  std::vector<Sample> _samples;
  double _processCpuMs = 0;
};

}  // namespace app
