#include "engine/host/headless_host.hpp"

#include "engine/core/clock_restart.hpp"
#include "engine/host/device.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"

namespace engine {
namespace {

constexpr std::int64_t kFirstDate = 1'577'880'000;  // 2020-01-01 12:00

}  // namespace

HeadlessHost::HeadlessHost(int seed) {
    // A run begins with the host, also when a program runs one after another.
    clock::Restart();
    device::Restart();
    input::Restart();
    expansion::Restart();
    Random::Shared().Seed(seed);
    clock::SetDate(kFirstDate + seed);
}

double HeadlessHost::AwaitFrame() {
    // No browser here: an address is only kept among those opened.
    device::TakeWebAddresses();
    return m_frameSeconds > 0.0 ? m_frameSeconds : TargetInterval();
}

void HeadlessHost::Present() { screen::SubmitFrame(); }

}  // namespace engine
