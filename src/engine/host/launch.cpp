/*
 * Turns the command line into the engine's settings. AddTo binds the options to the fields,
 * ParseCommandLine fills them and Apply acts on them, so the three must run in that order. Apply
 * mounts the data before ChooseLocale reads the language list, and throws Error when the data or
 * the save folder cannot be used.
 */
#include "engine/host/launch.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/host/device.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kLanguageList[] = "languages.txt";
constexpr std::uint64_t kMostLanguageBytes = 64 << 10;  // a code a line
constexpr char kFallbackLocale[] = "en_US";
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// The first of these environment variables that is set.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable set to nothing counts as unset, so the next name is tried.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

fs::path DefaultData() {
    std::error_code error;
    // A failed read gives an empty path, which leaves the relative path "data".
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "data";
}

// The user's data folder: a relative one is no such folder, and is passed over as unset.
fs::path DefaultSaveDir() {
    const fs::path data = Environment({"XDG_DATA_HOME"});
    if (data.is_absolute()) return data / "kx";
    const fs::path home = Environment({"HOME"});
    if (home.is_absolute()) return home / ".local/share/kx";
    throw Error(
        "no save folder: neither XDG_DATA_HOME nor HOME names a folder from the root; give one with --save-dir");
}

// The data is a folder or an archive: anything else is refused before it is opened, for the open of a FIFO or the
// read of a device may never end.
void CheckData(const fs::path& package) {
    std::error_code error;
    const fs::file_status status = fs::status(package, error);
    if (fs::is_directory(status) || fs::is_regular_file(status)) return;
    throw Error("no game data in " + package.string() +
                (fs::exists(status) ? ": it is neither a folder nor a file" : ": there is nothing there"));
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the lower limit. For "640" the front and back
    // are the same part, so only the count of parts refuses it.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        return {};
    return std::pair(width, height);
}

void ChooseLocale(const std::string& wanted) {
    // "de_DE.UTF-8" becomes "de_DE". This stands only if a line of the list equals the device's
    // language; with no match, or no readable list, the fallback replaces it.
    device::facts().locale = wanted.substr(0, wanted.find_first_of(".@"));
    const std::string list = files::ReadText(kLanguageList, kMostLanguageBytes).value_or("");
    for (const std::string_view line : Split(list, '\n')) {
        // The test for an empty line keeps a blank line from matching an empty language.
        if (!Trim(line).empty() && Trim(line) == device::Language()) return;
    }
    device::facts().locale = kFallbackLocale;
}

}  // namespace

// CLI11 keeps references to these fields, so this object must still exist when the command line is
// parsed.
void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data", data, "The game's data, a folder or a ZIP")->type_name("PATH");
    commandLine.add_option("--save-dir", saveDir, "Where games are saved")->type_name("DIR");
    commandLine.add_option("--lang", language, "The language, such as en or zh_TW")->type_name("CODE");
    commandLine.add_option("--size", size, "The screen's size in pixels (640x960)")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string from a check as acceptance and any other as the error to
            // report.
            return ParseSize(text) ? "" : fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide);
        });
}

void LaunchOptions::Apply() const {
    const fs::path package = data.empty() ? DefaultData() : fs::path(data);
    CheckData(package);
    // A package that mounts but lists nothing is refused too.
    if (!files::Mount(package) || files::List("").empty()) throw Error("no game data in " + package.string());

    const fs::path saves = saveDir.empty() ? DefaultSaveDir() : fs::path(saveDir);
    if (!files::SetPersistentFolder(saves)) throw Error("cannot write to the save folder " + saves.string());

    expansion::ConfigureFromPackage(package);
    ChooseLocale(language.empty() ? Environment({"LC_ALL", "LC_MESSAGES", "LANG"}) : language);
    // An empty size parses to nothing and leaves the screen's size as it was.
    if (const auto sides = ParseSize(size)) screen::SetSize(sides->first, sides->second);
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Success derives from ParseError, so its handler must come first, or --help would end as
        // a mistake.
        return commandLine.exit(done);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return 2;
    }
}

}  // namespace engine
