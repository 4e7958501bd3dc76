/*
 * Copies the archives from the source folder to the persistent one, a slice per Step. StartFetch
 * queues the files through Prepare; CopySome fills one partial file, which FinishFile checks and
 * renames once it is complete. Success and failure both pass through End, which leaves the result
 * in status(). A fetch does not mount what it brought: Mount is a separate call.
 */
#include "engine/host/expansion.hpp"

#include <physfs.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/device.hpp"
#include "engine/host/files.hpp"

namespace engine::expansion {
namespace {

namespace fs = std::filesystem;

constexpr char kSettingsFile[] = "expansion.json";
constexpr std::uint64_t kMostSettingsBytes = 64 << 10;  // it names a file, a version and a folder
constexpr std::size_t kBytesPerStep = 8 << 20;

struct State {
    Settings settings;
    Status status;
    std::deque<std::string> waiting;  // file names; the first is being copied
    std::ifstream from;
    std::ofstream to;
};

State& state() { return Immortal<State>(); }

std::string NameOf(File file) {
    return fmt::format("{}.{}.{}.obb", file == File::Main ? "main" : "patch", settings().version, settings().package);
}

fs::path PartialPath() { return Folder() / "partial"; }

bool IsSoundArchive(const fs::path& path) {
    return PHYSFS_mount(path.c_str(), "checking/", 1) && PHYSFS_unmount(path.c_str());
}

void End(Result result) {
    State& s = state();
    s.from.close();
    s.to.close();
    s.waiting.clear();
    std::error_code ignored;
    // Without a folder the partial's path would be a bare "partial" in the working directory.
    // After a success it has been renamed already, and the failed removal is ignored.
    if (!Folder().empty()) fs::remove(PartialPath(), ignored);
    s.status.running = false;
    s.status.ended = true;
    s.status.result = result;
}

Result Prepare() {
    State& s = state();
    if (Folder().empty()) return Result::NoStorage;
    std::error_code error;
    for (const File file : {File::Main, File::Patch}) {
        const auto size = fs::file_size(s.settings.source / NameOf(file), error);
        if (error && file == File::Main) return Result::NoSource;
        if (error) continue;
        s.waiting.push_back(NameOf(file));
        s.status.total += static_cast<std::int64_t>(size);
    }
    if (s.status.total / 1024 > device::facts().freeStorageKb) return Result::StorageFull;
    // Success here also clears the error that a missing patch left, so the return below tells only
    // of the folder.
    fs::create_directories(Folder(), error);
    return error ? Result::CannotWrite : Result::Success;
}

Result FinishFile() {
    State& s = state();
    s.from.close();
    // Closing writes out what the stream still buffers, so a full disk may show only now, and the
    // check needs the whole file.
    s.to.close();
    if (!s.to) return Result::CannotWrite;
    if (!IsSoundArchive(PartialPath())) return Result::Damaged;
    std::error_code error;
    fs::rename(PartialPath(), Folder() / s.waiting.front(), error);
    s.waiting.pop_front();
    return error ? Result::CannotWrite : Result::Success;
}

Result CopySome() {
    State& s = state();
    if (!s.from.is_open()) {
        s.from.open(s.settings.source / s.waiting.front(), std::ios::binary);
        s.to.open(PartialPath(), std::ios::binary);
        if (!s.from) return Result::NoSource;
    }
    std::vector<char> buffer(kBytesPerStep);
    s.from.read(buffer.data(), Count(buffer));
    // The short last read sets failbit along with eofbit, so only badbit counts as a fault.
    if (s.from.bad()) return Result::Damaged;
    if (!s.to.write(buffer.data(), s.from.gcount())) return Result::CannotWrite;
    s.status.fetched += s.from.gcount();
    // A 20 MiB file ends in its third step; one of exactly 16 MiB also takes three, the last
    // reading nothing but the end.
    return s.from.eof() ? FinishFile() : Result::Success;
}

}  // namespace

Settings& settings() { return state().settings; }

void ConfigureFromPackage(const fs::path& package) {
    Settings& s = settings();
    s.storage = files::PersistentFolder();
    const auto text = files::ReadText(kSettingsFile, kMostSettingsBytes);
    if (!text) return;
    s.used = Guarded(kSettingsFile, [&] {
        const auto json = nlohmann::json::parse(*text);
        s.package = fs::path(json.value("package", s.package)).filename();
        s.version = json.value("version", s.version);
        // A package "/games/kx" with the source "obb" gives "/games/obb"; an absolute source
        // replaces the folder.
        s.source = (package / "..").lexically_normal() / json.value("source", "");
    });
    if (s.used) Mount();
}

fs::path Folder() {
    return settings().storage.empty() ? fs::path() : settings().storage / "Android/obb" / settings().package;
}

fs::path PathOf(File file) {
    std::error_code error;
    const fs::path path = Folder() / NameOf(file);
    return !Folder().empty() && fs::is_regular_file(path, error) ? path : fs::path();
}

bool StartFetch() {
    if (status().running) return false;
    state().status = {.running = true};
    // A failed preparation still returns true: the reason is in status().
    if (const Result result = Prepare(); result != Result::Success) End(result);
    return true;
}

void Step() {
    if (!status().running) return;
    const Result result = CopySome();
    // FinishFile takes each finished file off the queue, so an empty queue means that the last is
    // in place.
    if (result != Result::Success || state().waiting.empty()) End(result);
}

const Status& status() { return state().status; }

void Restart() {
    state() = {};
    files::UnmountExpansions();
}

bool Mount() {
    const fs::path main = PathOf(File::Main), patch = PathOf(File::Patch);
    // The patch goes on second because a later mount is searched first: its files hide the main
    // archive's of the same name.
    return !main.empty() && files::MountExpansion(main) && (patch.empty() || files::MountExpansion(patch));
}

}  // namespace engine::expansion
