/*
 * Decides which trace channels are on from an environment variable, read at the first query and
 * then kept as a bit mask, and writes the lines to standard error.
 */
#include "engine/core/trace.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/clock.hpp"
#include "engine/core/ref.hpp"

namespace engine::trace {
namespace {

// In the order of Channel: an enumerator's value is both its index here and its bit in the mask.
constexpr std::string_view kNames[] = {"touch", "ui", "balloon", "talk", "battle", "find"};

struct Channels {
    bool read = false;
    unsigned on = 0;
};

Channels& channels() { return Immortal<Channels>(); }

// Unknown names are ignored. "touch,balloon" sets bits 0 and 2, so 5.
unsigned Parse(std::string_view text) {
    unsigned on = 0;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (name == "all") on = ~0u;
        for (unsigned i = 0; i < std::size(kNames); ++i) {
            if (name == kNames[i]) on |= 1u << i;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return on;
}

}  // namespace

bool On(Channel channel) {
    Channels& c = channels();
    if (!c.read) {
        const char* value = std::getenv("KX_TRACE");
        c.on = value ? Parse(value) : 0;
        c.read = true;
    }
    return (c.on >> static_cast<unsigned>(channel)) & 1u;
}

void Write(Channel channel, std::string_view what) {
    fmt::print(stderr, "trace {} {:.3f} {}: {}\n", clock::FrameCount(), clock::RealTime(),
               kNames[static_cast<unsigned>(channel)], what);
    std::fflush(stderr);
}

// Clears `read` as well, which makes the next On() look at the environment again.
void Reset() { channels() = {}; }

}  // namespace engine::trace
