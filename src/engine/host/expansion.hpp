#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// Data that is shipped apart from the package: the ZIP archives "main.<version>.<package>.obb" and, optionally,
/// "patch.<version>.<package>.obb". They are fetched from a source folder into the persistent folder, checked, and
/// mounted over the package.
namespace engine::expansion {

struct Settings {
    bool used = false;
    std::string package = "kx";
    int version = 1;
    std::filesystem::path source;
    /// Stands for the device's external storage; empty when there is none.
    std::filesystem::path storage;
};

Settings& settings();

/// Takes the settings from the package's "expansion.json", if it has one, and mounts what was fetched earlier.
/// Its "source" is relative to the folder that holds the package.
void ConfigureFromPackage(const std::filesystem::path& package);

enum class File { Main, Patch };

/// Empty without storage.
std::filesystem::path Folder();
/// Empty when the file has not been fetched.
std::filesystem::path PathOf(File file);

enum class Result { Success = 0, Damaged = 1, NoSource = 2, StorageFull = 3, NoStorage = 4, CannotWrite = 5 };

struct Status {
    bool running = false;
    bool ended = false;
    Result result = Result::Success;
    std::int64_t fetched = 0;  // bytes
    std::int64_t total = 0;
};

/// False when a fetch is under way already.
bool StartFetch();
/// Fetches a little more, once a frame. Only a whole and sound archive ever gets its final name.
void Step();
const Status& status();

bool Mount();

/// Forgets the settings and any fetch, and takes the expansion off the package: the start of a host's run.
void Restart();

}  // namespace engine::expansion
