#pragma once

#include <string>

namespace CLI {
class App;
}

namespace engine {

/// The options that every program that runs the game has. An empty one takes its default.
struct LaunchOptions {
    std::string data;      // a folder or a ZIP; by default "data" beside the program
    std::string saveDir;   // by default "kx" in the user's data folder
    std::string language;  // "fr" or "zh_TW"; by default the user's
    std::string size;      // "640x960"

    void AddTo(CLI::App& commandLine);

    /// Sets up the files, the locale and the screen's size. A language that "languages.txt" of the package does not
    /// list becomes English. Throws Error with a line for the user.
    void Apply() const;
};

/// Parses the command line. Gives the exit status if the program is to end: 0 after --help, 2 after a mistake.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace engine
