#include "kxplay/report.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/field/kx_main.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "engine/core/warnings.hpp"
#include "engine/host/memory.hpp"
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

// The pages the process has resident now; 0 where the system does not say.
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

// The frames of battles: those from an encounter up to the first command the battle waits for, and the rest.
struct BattleFrames {
    // The battle running now.
    bool inBattle = false;
    bool commanded = false;
    float startMs = 0.0f;
    int startFrames = 0;
    // Over all battles so far.
    std::vector<float> startCosts;
    int mostStartFrames = 0;
    float worstStartFrame = 0.0f;
    std::vector<float> playCosts;
    // Where each battle's visual commands begin in the list of those played.
    std::vector<std::size_t> firstTurns;
};

BattleFrames& battleFrames() {
    static BattleFrames frames = [] {
        BattleFrames made;
        made.playCosts.reserve(kFramesRecorded);
        return made;
    }();
    return frames;
}

Json BattleStart(const BattleFrames& frames) {
    return {{"battles", frames.startCosts.size()},
            {"ms", Statistics(frames.startCosts)},
            {"most_frames", frames.mostStartFrames},
            {"worst_frame_ms", frames.worstStartFrame}};
}

// Each visual command played, with the battle it was played in (the first battle is 1): the actor's unit, the action,
// and whether a control sequence or a simple motion played it.
Json BattleTurns(const BattleFrames& frames) {
    Json turns = Json::array();
    const auto& played = kx::btl_playseq::BtlPlaySeq().played_turns;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const auto battle = std::upper_bound(frames.firstTurns.begin(), frames.firstTurns.end(), i);
        turns.push_back({{"battle", battle - frames.firstTurns.begin()},
                         {"unit", played[i].unit},
                         {"action", played[i].action},
                         {"played_by", played[i].sequence ? "sequence" : "simple motion"}});
    }
    return turns;
}

}  // namespace

std::size_t FirstTurnOfLastBattle() {
    const auto& starts = battleFrames().firstTurns;
    return starts.empty() ? 0 : starts.back();
}

void NoteFrame(float milliseconds) {
    BattleFrames& frames = battleFrames();
    if (!kx::kx_main::IsBattleMode(true)) {
        frames.inBattle = false;
        return;
    }
    if (!frames.inBattle) {
        frames.inBattle = true;
        frames.commanded = false;
        frames.startMs = 0.0f;
        frames.startFrames = 0;
        frames.firstTurns.push_back(kx::btl_playseq::BtlPlaySeq().played_turns.size());
    }
    if (frames.commanded) {
        frames.playCosts.push_back(milliseconds);
        return;
    }
    frames.startMs += milliseconds;
    ++frames.startFrames;
    frames.worstStartFrame = std::max(frames.worstStartFrame, milliseconds);
    const auto top = kx::BattleTopMenu_V2::Get();
    if (top && top->Status() == kx::BattleTopMenu_V2Status::WaitCommand) {
        frames.commanded = true;
        frames.startCosts.push_back(frames.startMs);
        frames.mostStartFrames = std::max(frames.mostStartFrames, frames.startFrames);
    }
}

namespace {

struct Mark {
    std::string name;
    std::size_t frame = 0;
};

std::vector<Mark>& marks() {
    static std::vector<Mark> all;
    return all;
}

// Each mark with the frames since the one before it (since the start for the first), their cost together and the
// worst of them.
Json Marks(const std::vector<float>& costs) {
    Json list = Json::array();
    std::size_t from = 0;
    for (const Mark& mark : marks()) {
        const std::size_t to = std::min(mark.frame, costs.size());
        const auto first = costs.begin() + static_cast<std::ptrdiff_t>(std::min(from, to));
        const auto last = costs.begin() + static_cast<std::ptrdiff_t>(to);
        list.push_back({{"name", mark.name},
                        {"frame", mark.frame},
                        {"frames", to - std::min(from, to)},
                        {"ms", std::accumulate(first, last, 0.0)},
                        {"worst_frame_ms", first == last ? 0.0f : *std::max_element(first, last)}});
        from = mark.frame;
    }
    return list;
}

// The ten costliest frames by their number (the first is 1), the costliest first.
Json SlowestFrames(const std::vector<float>& costs) {
    std::vector<std::size_t> order(costs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t kept = std::min<std::size_t>(10, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
    Json list = Json::array();
    for (std::size_t i = 0; i < kept; ++i) list.push_back({{"frame", order[i] + 1}, {"ms", costs[order[i]]}});
    return list;
}

}  // namespace

void AddMark(std::string name, std::size_t frame) { marks().push_back({std::move(name), frame}); }

namespace {
// What the game holds, by the allocator's own count. The resident pages, even with the free ones given back, also
// counted the blocks freed amid those still in use, which moved by up to 5 MB between two measures at one spot of the
// Downs while the heap in use moved by a few kilobytes; a soak's growth then said more of the order of frees than of
// what the game kept.
double HeldMegabytes() { return static_cast<double>(engine::memory::HeldBytes()) / (1024.0 * 1024.0); }
}  // namespace

void MarkBaseline() { baseline() = {HeldMegabytes(), engine::scene::ObjectCount()}; }
double GrowthMegabytes() { return HeldMegabytes() - baseline().megabytes; }
int GrowthObjects() { return engine::scene::ObjectCount() - baseline().objects; }

std::string MakeReport(const Player& player) {
    const Json report = {
        {"frames", player.frameCosts().size()},
        {"frame_ms", Statistics(player.frameCosts())},
        {"frame_cpu_ms", Statistics(player.frameProcessorCosts())},
        {"slowest_frames", SlowestFrames(player.frameCosts())},
        {"marks", Marks(player.frameCosts())},
        {"battle_frame_ms", Statistics(battleFrames().playCosts)},
        {"battle_start", BattleStart(battleFrames())},
        {"battle_turns", BattleTurns(battleFrames())},
        {"peak_rss_mb", PeakMegabytes()},
        {"rss_mb", ResidentMegabytes()},
        {"objects", engine::scene::ObjectCount()},
        {"errors", engine::ReportedErrors()},
        {"warnings", engine::ReportedWarnings()},
        {"pending", engine::PendingCalls()},
        {"state", ReadAllState()},
        {"state_hash", StateHash()},
    };
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace kxplay
