/*
 * Plays a script against the headless game and tells by its exit code how that went. The script is
 * loaded first, then the player is made and set up from the options, and only then does Play boot
 * the game and run the steps. A failed step or a reported engine error gives kFailed; what throws
 * outside Play, such as a script that does not load or a report that cannot be written, ends in
 * main as kBadUsage.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "app/boot.hpp"
#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/host/launch.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/texture.hpp"
#include "kxplay/report.hpp"
#include "kxplay/script.hpp"
#include "kxplay/state.hpp"
#include "kxplay/temp_folder.hpp"

namespace kxplay {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Options {
    engine::LaunchOptions launch{.language = "en"};
    std::vector<std::string> overlays;
    int seed = 1;
    bool render = false;
    bool ownDialogs = false;
    bool unevenFrames = false;
    std::string audioOut, report, script;

    void AddTo(CLI::App& commandLine) {
        launch.AddTo(commandLine);
        // Each --overlay takes a single path; otherwise the list would also swallow the script's
        // name when that comes next.
        commandLine.add_option("--overlay", overlays, "More data, laid over the game's")
            ->type_name("PATH")
            ->allow_extra_args(false);
        commandLine.add_option("--seed", seed, "Seeds the game and the monkey");
        commandLine.add_flag("--render", render, "Rasterise every frame");
        commandLine.add_flag(
            "--own-dialogs", ownDialogs,
            "Ask the quit question in the game's own window, as the desktop has no dialogs of its own");
        commandLine.add_flag("--uneven-frames", unevenFrames,
                             "Give each frame a time of its own, drawn from the seed, as a busy machine does");
        commandLine.add_option("--audio-out", audioOut, "Record the sound")->type_name("F.wav");
        commandLine.add_option("--report", report, "Write a report of the run")->type_name("F.json");
        commandLine.add_option("script", script, "The steps to play")->type_name("SCRIPT.play")->required();
    }
};

// Runs before the game boots, so that the overlays are mounted by the time it loads its data. They
// are mounted in the order of the command line.
void SetUp(const Options& options, Player& player) {
    options.launch.Apply();
    for (const std::string& overlay : options.overlays) {
        if (!engine::files::Mount(overlay)) throw engine::Error("no data in " + overlay);
    }
    if (!options.audioOut.empty() && !player.host().audio().RecordTo(options.audioOut)) {
        throw engine::Error("cannot write " + options.audioOut);
    }
    engine::screen::SetRasterising(options.render);
    engine::device::facts().platformDialogs = !options.ownDialogs;
    if (options.unevenFrames) player.MakeFramesUneven();
    player.failsOnErrors = true;
}

// Failures end here as false rather than travelling on, so that Run can still write its report
// after a failed script. The frame and the game's state go to stderr with the message.
bool Play(const Script& script, Player& player) {
    try {
        kx::BootGame();
        script.Run(player);
        // A picture that fails to unpack is reported when its unpacking ends, which may be after the last step.
        engine::FinishUnpackingTextures();
        return engine::ReportedErrors().empty();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\nat frame {}:", error.what(), engine::clock::FrameCount());
        for (const auto& [key, value] : ReadAllState()) fmt::print(stderr, " {}=\"{}\"", key, value);
        fmt::print(stderr, "\n");
        return false;
    }
}

int Run(Options options) {
    const Script script = Script::Load(options.script);
    // A run never touches the user's own saves unless it is told to.
    const TempFolder saves;
    // The folder is declared before the player, so it outlives the player, which may still use the
    // saves.
    if (options.launch.saveDir.empty()) options.launch.saveDir = saves.path();
    Player player(options.seed);
    SetUp(options, player);

    const bool passed = Play(script, player);
    // Written for failed runs too, and before the host shuts down. The flush makes a failed write
    // show in the stream's state here.
    if (!options.report.empty() && !(std::ofstream(options.report) << MakeReport(player) << std::flush)) {
        throw engine::Error("cannot write " + options.report);
    }
    player.host().Shutdown();
    // The errors are looked at once more, as writing the report or shutting down may have added
    // some since Play returned.
    return passed && engine::ReportedErrors().empty() ? 0 : kFailed;
}

}  // namespace
}  // namespace kxplay

int main(int argc, char** argv) {
    CLI::App commandLine("Plays KX from a script, without a display and as fast as it can.", "kxplay");
    kxplay::Options options;
    options.AddTo(commandLine);
    if (const auto status = engine::ParseCommandLine(commandLine, argc, argv)) return *status;
    try {
        return kxplay::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kxplay: {}\n", error.what());
        return kxplay::kBadUsage;
    }
}
