#include "debug/performance_counter.hpp"

namespace kx {
namespace {

using Counter = PerformanceCounter::Counter;

TEST(PerformanceCounter, SizesItsRingInSinglePrecisionAndWithinBounds) {
    struct Case {
        float span, interval;
        int records;
        float usedInterval;
    };
    const Case cases[] = {
        {10.0f, 0.2f, 50, 0.2f},  // 10 / 0.2 in single precision; in double it would truncate to 49
        {10.0f, 0.0f, 50, 0.2f},  // no interval divides by zero: the default stands in
        {10.0f, -1.0f, 50, 0.2f}, {1.0e6f, 0.2f, 10000, 0.2f},  // a long span would size a ring without bound
        {0.0f, 0.2f, 0, 0.2f},
    };
    for (const Case& c : cases) {
        Counter counter;
        counter.Start(c.span, c.interval);
        EXPECT_EQ(counter.recordSPFNum(), c.records) << c.span << " / " << c.interval;
        EXPECT_EQ(counter.updateInterval(), c.usedInterval);
        EXPECT_THAT(counter.recordSPF(), testing::Each(0.0333f));
    }
}

TEST(PerformanceCounter, ReadsFramesOncePerIntervalFromTheApplicationsStart) {
    Counter counter;
    counter.Start(10.0f, 0.2f);
    // The first update measures from time 0, not from the counter's start.
    EXPECT_TRUE(counter.UpdateAt(5.0f, true, false));
    EXPECT_THAT(counter.Text(), testing::StartsWith("MSPF 5000.00"));

    for (int frame = 1; frame < 60; ++frame) EXPECT_FALSE(counter.UpdateAt(5.0f, true, false));
    ASSERT_TRUE(counter.UpdateAt(5.25f, true, false));
    // 60 frames in 0.25 s; the ring still holds 33.3 ms elsewhere, and now 5000 ms from the first reading.
    EXPECT_THAT(counter.Text(),
                testing::StartsWith("MSPF 4.17 MSPF Min:4.2 Max:5000.0\nFPS  240.0 FPS Min:0.2 Max:240.0"));
    EXPECT_EQ(counter.Text().find("GC"), std::string::npos);
}

TEST(PerformanceCounter, LeavesTheRingAloneWithoutMinAndMaxAndCanShowMemory) {
    Counter counter;
    counter.Start(10.0f, 0.2f);
    ASSERT_TRUE(counter.UpdateAt(0.5f, false, true));
    EXPECT_THAT(counter.recordSPF(), testing::Each(0.0333f));
    EXPECT_EQ(counter.Text(),
              "MSPF 500.00\nFPS  2.0"
              "\n GC            0.0 MB\n Profiler      0.0 MB\n PROC          0.0 MB\n WIRE          0.0 MB"
              "\n FREE+INACT 0.0 + 0.0 MB\nStageCache   0.0 / 0.0 MB");
}

TEST(TimeMeasure, KeepsTheFirstSpanAndTheLatest) {
    TimeMeasure measure;
    measure.StartAt(1.0f);
    measure.EndAt(1.5f);
    measure.StartAt(3.0f);
    measure.EndAt(5.0f);
    EXPECT_EQ(measure.second(), 0.5f);
    EXPECT_EQ(measure.lastSecond(), 2.0f);

    TimeMeasure unstarted;
    unstarted.EndAt(2.0f);
    EXPECT_EQ(unstarted.second(), 3.0f) << "the start is still -1";
}

TEST(StopWatch, ShowsItsState) {
    StopWatch watch;
    EXPECT_EQ(watch.Text(9.0f), "Stop Watch : Ready For Start");
    watch.WatchStop(0.25f);
    EXPECT_EQ(watch.Text(9.0f), "Stop : 250.00 ms") << "a stop without a start measures from 0";
    watch.WatchStart(2.0f);
    EXPECT_EQ(watch.Text(2.5f), "Start : 500.00 ms");
    watch.Clear();
    EXPECT_EQ(watch.task(), StopWatch::TASK::WAIT);
}

}  // namespace
}  // namespace kx
