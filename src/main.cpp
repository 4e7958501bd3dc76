#include <CLI/CLI.hpp>

#include "app/boot.hpp"
#include "engine/host/desktop_host.hpp"
#include "engine/host/device.hpp"
#include "engine/host/launch.hpp"

int main(int argc, char** argv) {
    CLI::App commandLine("KX, a role-playing game. The mouse is your finger, and Escape the back key.", "kx");
    engine::LaunchOptions options;
    options.AddTo(commandLine);
    bool fullscreen = false;
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the display");
    commandLine.set_version_flag("--version", "kx " KX_VERSION);
    if (const auto status = engine::ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        options.Apply();
        engine::DesktopHost host("KX", fullscreen);
        kx::BootGame();
        while (!engine::device::IsQuitting()) host.StepFrame();
        host.Shutdown();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kx: {}\n", error.what());
        return 1;
    }
}
