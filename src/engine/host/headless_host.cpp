#include "engine/host/headless_host.hpp"

namespace engine {
namespace {

constexpr std::int64_t kFirstDate = 1'577'880'000;  // 2020-01-01 12:00
constexpr double kUnlimitedInterval = 1.0 / 60.0;

}  // namespace

HeadlessHost::HeadlessHost(int seed) {
    Random::Shared().Seed(seed);
    clock::SetDate(kFirstDate + seed);
}

double HeadlessHost::AwaitFrame() {
    if (m_frameSeconds > 0.0) return m_frameSeconds;
    return TargetInterval() > 0.0 ? TargetInterval() : kUnlimitedInterval;
}

}  // namespace engine
