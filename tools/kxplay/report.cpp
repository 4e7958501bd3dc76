#include "kxplay/report.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.hpp"
#include "kxplay/state.hpp"

namespace kxplay {
namespace {

using Json = nlohmann::ordered_json;

Json Statistics(std::vector<float> costs) {
    if (costs.empty()) costs.push_back(0.0f);
    std::sort(costs.begin(), costs.end());
    const auto percentile = [&](std::size_t percent) { return costs[(costs.size() - 1) * percent / 100]; };
    return {{"mean", std::accumulate(costs.begin(), costs.end(), 0.0) / engine::Count(costs)},
            {"p95", percentile(95)},
            {"p99", percentile(99)},
            {"max", costs.back()}};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the process holds now, for the growth between two runs; 0 where the system does not say.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Baseline {
    double megabytes = 0.0;
    int objects = 0;
};

Baseline& baseline() {
    static Baseline mark;
    return mark;
}

}  // namespace

void MarkBaseline() { baseline() = {ResidentMegabytes(), engine::scene::ObjectCount()}; }
double GrowthMegabytes() { return ResidentMegabytes() - baseline().megabytes; }
int GrowthObjects() { return engine::scene::ObjectCount() - baseline().objects; }

std::string MakeReport(const Player& player) {
    const Json report = {
        {"frames", player.frameCosts().size()},
        {"frame_ms", Statistics(player.frameCosts())},
        {"peak_rss_mb", PeakMegabytes()},
        {"rss_mb", ResidentMegabytes()},
        {"objects", engine::scene::ObjectCount()},
        {"errors", engine::ReportedErrors()},
        {"pending", engine::PendingCalls()},
        {"state", ReadAllState()},
        {"state_hash", StateHash()},
    };
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace kxplay
