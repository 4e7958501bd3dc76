#pragma once

#include <algorithm>
#include <span>
#include <utility>

namespace kx {

/// A chain of steps that play one after the other. The steps lie in a pool, where the code 0 marks a free record.
template <class Step>
struct SequenceTrack {
    /// The step that is playing, and the last one. Both are null while the track is idle.
    Step* now = nullptr;
    Step* end = nullptr;

    /// Copies the step into the first free record. A full pool drops it without notice.
    void Append(std::span<Step> pool, Step step) {
        const auto record = std::ranges::find_if(pool, [](const Step& candidate) { return candidate.code == 0; });
        if (record == pool.end()) return;
        *record = std::move(step);
        if (end) end->next = &*record;
        end = &*record;
        if (!now) now = end;
    }

    /// Goes on to the next step; `release` returns the present one to the pool.
    void Advance(bool release = true) {
        Step* const passed = std::exchange(now, now->next);
        if (release) passed->Initial();
        if (!now) end = nullptr;
    }

    /// Returns every step that is left to the pool.
    void Clear() {
        while (now) Advance();
    }
};

/// Counts a frame of a step that lasts `frames` frames. Once they are over it is false, and the counter is 0 again.
inline bool CountFrame(int& counter, int frames) {
    counter = counter < frames ? counter + 1 : 0;
    return counter != 0;
}

}  // namespace kx
