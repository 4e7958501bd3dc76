#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Frame-time and memory meters, a stopwatch and a span measure, for the developers' scenes. All times are real
/// seconds since the application started.
namespace kx {

class PerformanceCounter {
public:
    /// The meter's reckoning: the seconds per frame over each interval, with the least and most of a span of them.
    class Counter {
    public:
        static constexpr float kDefaultInterval = 0.2f;
        /// The span's ring is never longer than this, whatever span and interval ask for.
        static constexpr int kLongestRecord = 10000;
        static constexpr float kFirstRecord = 0.0333f;

        /// An interval of 0 or less, which would divide by zero, is taken as the default.
        void Start(float minMaxSpfRecordTime, float updateInterval);
        /// True when a new reading was made, at the engine's real time.
        bool Update(bool minmaxVisible, bool memoryVisible);
        /// The same at `now`.
        bool UpdateAt(float now, bool minmaxVisible, bool memoryVisible);

        const std::string& Text() const { return m_text; }
        void set_Text(std::string text) { m_text = std::move(text); }

        float updateInterval() const { return m_updateInterval; }
        int recordSPFNum() const { return m_recordSPFNum; }
        const std::vector<float>& recordSPF() const { return m_recordSPF; }
        float minSpf() const { return m_minSpf; }
        float maxSpf() const { return m_maxSpf; }

    private:
        float m_updateInterval = kDefaultInterval;
        float m_minSpf = 0.0f, m_maxSpf = 0.0f;
        std::vector<float> m_recordSPF;
        int m_recordSPFNum = 0;
        int m_recordSPFIndex = 0;
        float m_accum = 0.0f;
        int m_frames = 0;
        std::string m_text;
        float m_beforeTime = 0.0f;
    };
};

/// The platform's memory figures; this platform gives none, so each is 0.
namespace MemoryReporter {
inline uint32_t GetProcessMemory() { return 0; }
inline uint32_t GetWireMemory() { return 0; }
inline uint32_t GetFreeMemory() { return 0; }
inline uint32_t GetActiveMemory() { return 0; }
inline uint32_t GetInactiveMemory() { return 0; }
inline uint32_t GetPurgeableMemory() { return 0; }
inline void SaveLogAndScreenShot() {}
}  // namespace MemoryReporter

/// A span from a start to an end: the first one measured and the latest.
class TimeMeasure {
public:
    static constexpr float NOT_SET_TIME = -1.0f;

    void StartMeasure() { StartAt(Now()); }
    void EndMeasure() { EndAt(Now()); }
    void StartAt(float now);
    void EndAt(float now);

    float second() const { return m_startEnd; }
    float lastSecond() const { return m_lastStartEnd; }

private:
    static float Now();

    float m_startTime = NOT_SET_TIME, m_lastStartTime = NOT_SET_TIME;
    float m_endTime = NOT_SET_TIME, m_lastEndTime = NOT_SET_TIME;
    float m_startEnd = 0.0f, m_lastStartEnd = 0.0f;
};

/// A stopwatch's state and the line that shows it.
class StopWatch {
public:
    enum class TASK { WAIT = 0, START = 1, STOP = 2 };

    void Clear() { m_task = TASK::WAIT; }
    void WatchStart(float now) {
        m_startTime = now;
        m_task = TASK::START;
    }
    void WatchStop(float now) {
        m_stopTime = now;
        m_totalTime = m_stopTime - m_startTime;
        m_task = TASK::STOP;
    }
    TASK task() const { return m_task; }
    std::string Text(float now) const;

private:
    float m_totalTime = 0.0f, m_startTime = 0.0f, m_stopTime = 0.0f;
    TASK m_task = TASK::WAIT;
};

}  // namespace kx
