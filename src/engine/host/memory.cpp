/*
 * Trims the heap after every fifteenth drawn frame and reports the bytes in use.
 */
#include "engine/host/memory.hpp"

#include <malloc.h>

namespace engine::memory {
namespace {

constexpr int kDrawnFramesBetween = 15;

struct State {
    int drawnFrames = 0;
};

State& state() { return Immortal<State>(); }

}  // namespace

void EndFrame(bool drawn) {
    // An undrawn frame returns before the increment, so it neither counts nor resets the count.
    if (!drawn || ++state().drawnFrames < kDrawnFramesBetween) return;
    state().drawnFrames = 0;
    GiveBack();
}

void GiveBack() { malloc_trim(0); }

std::size_t HeldBytes() {
    const struct mallinfo2 heaps = mallinfo2();  // over every arena
    return heaps.uordblks + heaps.hblkhd;
}

}  // namespace engine::memory
