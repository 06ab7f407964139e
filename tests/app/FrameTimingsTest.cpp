/*
 * Feeds made-up frame times into FrameTimings and checks the percentiles and averages it reports.
 * Frames are added as simulation, drawing and total milliseconds, and each of the three is ranked
 * separately; processor time is set once for the whole run and divided by the number of frames.
 */
#include "app/FrameTimings.h"

#include <gtest/gtest.h>

namespace {

using app::FrameTimings;

// The rank is p times the count, rounded up: of four values the 99th percentile is rank 3.96, so
// the 4th. The result is always one of the given values, or 0 for an empty list.
TEST(FrameTimingsTest, PercentilesAreNearestRank) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile(hundred, 0.5), 50);
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile(hundred, 0.99), 99);
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile(hundred, 1.0), 100);
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile({7}, 0.99), 7);
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile({}, 0.5), 0);
  // With fewer than a hundred frames the 99th percentile is the slowest.
  EXPECT_DOUBLE_EQ(FrameTimings::Percentile({1, 2, 30, 4}, 0.99), 30);
}

TEST(FrameTimingsTest, ReportsEachPartOnItsOwn) {
  FrameTimings timings;
  for (int i = 1; i <= 200; ++i) timings.Add({1.0 * i, 0.5, 1.0 * i + 0.5});
  timings.Add({0, 90, 90});  // one slow draw
  const auto report = timings.Report();
  EXPECT_EQ(report["frames"], 201);
  // The slow frame adds a simulation time of 0, so the 101st of 201 values is 100.
  EXPECT_DOUBLE_EQ(report["simulation_ms"]["median"].get<double>(), 100);
  EXPECT_DOUBLE_EQ(report["drawing_ms"]["median"].get<double>(), 0.5);
  // Rank 199 of 201 still falls on 0.5, as the single slow draw is ranked last.
  EXPECT_DOUBLE_EQ(report["drawing_ms"]["p99"].get<double>(), 0.5);
  // The 199th of 201 totals: 90 lie at or below the slow draw.
  EXPECT_DOUBLE_EQ(report["total_ms"]["p99"].get<double>(), 198.5);
  EXPECT_DOUBLE_EQ(report["process_cpu_ms_per_frame"].get<double>(), 0) << "no processor time was given";
}

TEST(FrameTimingsTest, ProcessorTimeIsSharedOverTheTimedFrames) {
  FrameTimings timings;
  EXPECT_DOUBLE_EQ(timings.ProcessCpuMsPerFrame(), 0) << "no frames, no division by zero";
  for (int i = 0; i < 4; ++i) timings.Add({1, 2, 3});
  timings.SetProcessCpuMs(30);
  // 30 ms over four frames.
  EXPECT_DOUBLE_EQ(timings.Report()["process_cpu_ms_per_frame"].get<double>(), 7.5);
}

}  // namespace
