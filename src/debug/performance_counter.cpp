/*
 * Turns real-time stamps into readable frame-time, memory and stopwatch lines. A Counter needs
 * Start to size its ring; after that each update adds one frame, and a new text is built only when
 * the interval has filled. TimeMeasure and StopWatch keep their own stamps and share nothing with
 * the Counter.
 */
#include "debug/performance_counter.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

namespace {
constexpr float kBytesPerMegabyte = 1024.0f * 1024.0f;
float Megabytes(uint32_t bytes) { return static_cast<float>(bytes) / kBytesPerMegabyte; }
}  // namespace

void PerformanceCounter::Counter::Start(float minMaxSpfRecordTime, float updateInterval) {
    m_updateInterval = updateInterval > 0.0f ? updateInterval : kDefaultInterval;
    // In single precision, so that 10 / 0.2 is 50 and not 49.
    const float records = minMaxSpfRecordTime / m_updateInterval;
    // The limit is compared as a float, before the conversion, so a huge quotient never reaches
    // the int. A negative span gives an empty ring.
    m_recordSPFNum =
        records >= static_cast<float>(kLongestRecord) ? kLongestRecord : std::max(0, engine::ToInt(records));
    m_recordSPFIndex = 0;
    // Until the ring has been filled once, the prefilled 0.0333 s entries still count in the least
    // and most.
    m_recordSPF.assign(static_cast<size_t>(m_recordSPFNum), kFirstRecord);
}

bool PerformanceCounter::Counter::Update(bool minmaxVisible, bool memoryVisible) {
    return UpdateAt(engine::clock::RealTime(), minmaxVisible, memoryVisible);
}

bool PerformanceCounter::Counter::UpdateAt(float now, bool minmaxVisible, bool memoryVisible) {
    m_accum += now - m_beforeTime;
    m_beforeTime = now;
    ++m_frames;
    if (m_accum < m_updateInterval) return false;

    // The mean over the interval: 12 frames in 0.24 s give 0.02 s, shown as 20.00 ms and 50.0 FPS.
    const float spf = m_accum / static_cast<float>(m_frames);
    if (minmaxVisible && m_recordSPFNum > 0) {
        m_recordSPF[static_cast<size_t>(m_recordSPFIndex)] = spf;
        m_maxSpf = 0.0f;
        m_minSpf = 8.0f;
        for (const float record : m_recordSPF) {
            m_maxSpf = std::max(m_maxSpf, record);
            m_minSpf = std::min(m_minSpf, record);
        }
        m_recordSPFIndex = (m_recordSPFIndex + 1) % m_recordSPFNum;
    }
    std::string text = fmt::format("MSPF {:.2f}", spf * 1000.0f);
    if (minmaxVisible) text += fmt::format(" MSPF Min:{:.1f} Max:{:.1f}", m_minSpf * 1000.0f, m_maxSpf * 1000.0f);
    text += fmt::format("\nFPS  {:.1f}", 1.0f / spf);
    // The longest frame time gives the lowest rate, so the two are swapped here.
    if (minmaxVisible) text += fmt::format(" FPS Min:{:.1f} Max:{:.1f}", 1.0f / m_maxSpf, 1.0f / m_minSpf);
    if (memoryVisible) {
        // No managed heap, profiler or download cache here: their figures are 0.
        text += fmt::format("\n GC            {:.1f} MB", 0.0f);
        text += fmt::format("\n Profiler      {:.1f} MB", 0.0f);
        text += fmt::format("\n PROC          {:.1f} MB", Megabytes(MemoryReporter::GetProcessMemory()));
        text += fmt::format("\n WIRE          {:.1f} MB", Megabytes(MemoryReporter::GetWireMemory()));
        text += fmt::format("\n FREE+INACT {:.1f} + {:.1f} MB", Megabytes(MemoryReporter::GetFreeMemory()),
                            Megabytes(MemoryReporter::GetInactiveMemory()));
        text += fmt::format("\nStageCache   {:.1f} / {:.1f} MB", 0.0f, 0.0f);
    }
    m_text = std::move(text);
    m_accum = 0.0f;
    m_frames = 0;
    return true;
}

float TimeMeasure::Now() { return engine::clock::RealTime(); }

void TimeMeasure::StartAt(float now) {
    // Only the first start is kept here. Starts at 1 and 5 with ends at 3 and 6 give second() = 2
    // and lastSecond() = 1.
    if (m_startTime == NOT_SET_TIME) m_startTime = now;
    m_lastStartTime = now;
}

void TimeMeasure::EndAt(float now) {
    if (m_endTime == NOT_SET_TIME) {
        m_endTime = now;
        m_startEnd = m_endTime - m_startTime;
    }
    m_lastEndTime = now;
    m_lastStartEnd = m_lastEndTime - m_lastStartTime;
}

std::string StopWatch::Text(float now) const {
    switch (m_task) {
        case TASK::WAIT: return "Stop Watch : Ready For Start";
        case TASK::START: return fmt::format("Start : {:.2f} ms", (now - m_startTime) * 1000.0f);
        // A stopped watch shows its stored total, whatever `now` is.
        case TASK::STOP: return fmt::format("Stop : {:.2f} ms", m_totalTime * 1000.0f);
    }
    return {};
}

}  // namespace kx
