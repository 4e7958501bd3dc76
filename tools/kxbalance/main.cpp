// Measures the sample's balance: fights each of its encounters with many seeds, the party as the straight path
// brings it there, and prints how the battles came out as a table (docs/content.md).
#include <CLI/CLI.hpp>

#include "app/boot.hpp"
#include "engine/host/launch.hpp"
#include "kxbalance/arena.hpp"
#include "kxbalance/tally.hpp"
#include "kxplay/player.hpp"
#include "kxplay/temp_folder.hpp"

namespace kxbalance {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
// The field on which the battles are set up: any map whose battle pack holds the sample's encounter tables.
constexpr const char* kFieldMap = "d02";

struct Options {
    engine::LaunchOptions launch{.language = "en"};
    int seeds = 300;
    int firstSeed = 1;
    std::string only;

    void AddTo(CLI::App& commandLine) {
        launch.AddTo(commandLine);
        commandLine.add_option("--seeds", seeds, "Battles fought for each encounter")->check(CLI::Range(1, 100000));
        commandLine.add_option("--first-seed", firstSeed, "The seed of each encounter's first battle");
        commandLine.add_option("--only", only, "Fights only the encounters whose names contain this");
    }
};

int Run(Options options) {
    const kxplay::TempFolder saves;
    if (options.launch.saveDir.empty()) options.launch.saveDir = saves.path();
    options.launch.Apply();
    kxplay::Player player;
    kx::BootGame();
    player.StartField(kFieldMap);

    Arena arena;
    std::vector<Tally> tallies;
    for (const Encounter& encounter : SampleEncounters()) {
        if (!options.only.empty() && encounter.name.find(options.only) == std::string_view::npos) continue;
        Tally& tally = tallies.emplace_back(encounter);
        for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
            tally.Add(arena.Fight(encounter, seed), seed);
        }
    }
    fmt::print("{}", FormatTable(tallies));
    // A battle that nobody can end is a fault of the data, whatever the rest of the table says.
    bool clean = engine::ReportedErrors().empty();
    for (const Tally& tally : tallies) {
        if (tally.endless() == 0) continue;
        fmt::print(stderr,
                   "kxbalance: {} of the battles of the {} are not over after {} rounds, the first with seed {}\n",
                   tally.endless(), tally.encounter().name, Arena::kMostRounds, tally.endlessSeed());
        clean = false;
    }
    player.host().Shutdown();
    if (tallies.empty()) {
        fmt::print(stderr, "kxbalance: no encounter's name contains \"{}\"\n", options.only);
        return kBadUsage;
    }
    return clean ? 0 : kFailed;
}

}  // namespace
}  // namespace kxbalance

int main(int argc, char** argv) {
    CLI::App commandLine("Fights each of the sample's encounters many times and prints how they came out.",
                         "kxbalance");
    kxbalance::Options options;
    options.AddTo(commandLine);
    if (const auto status = engine::ParseCommandLine(commandLine, argc, argv)) return *status;
    try {
        return kxbalance::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kxbalance: {}\n", error.what());
        return kxbalance::kFailed;
    }
}
