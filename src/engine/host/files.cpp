#include "engine/host/files.hpp"

#include <fcntl.h>
#include <physfs.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/report_places.hpp"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagePath = "/app/kx";
constexpr std::string_view kPersistentPath = "/persistent";
constexpr std::string_view kAssetsMarker = "!/assets/";
constexpr std::string_view kDataFolder = "Data/";
constexpr char kMountPoint[] = "package/";

struct State {
    fs::path persistentFolder;
    std::vector<fs::path> expansions;
    bool expansionMounted = false;
    std::mutex faultLock;  // the writers of a replacement ask from threads of their own
    FaultHook fault;
};

State& state() { return Immortal<State>(); }

bool Fails(Operation operation) {
    State& s = state();
    const std::lock_guard lock(s.faultLock);
    return s.fault && s.fault(operation);
}

// The calls on which a disk's failure decides what a replacement leaves behind.
bool Rename(const fs::path& from, const fs::path& to) {
    if (Fails(Operation::Rename)) return false;
    return rename(from.c_str(), to.c_str()) == 0;
}

bool Sync(int file) { return !Fails(Operation::Sync) && fsync(file) == 0; }

bool Unlink(const fs::path& path) {
    if (Fails(Operation::Unlink)) return false;
    return unlink(path.c_str()) == 0;
}

int Open(const fs::path& path, int flags, mode_t mode = 0) {
    if (Fails(Operation::Open)) {
        errno = EIO;
        return -1;
    }
    return open(path.c_str(), flags, mode);
}

// A stream that is already failed when the disk refuses the open.
std::ifstream OpenToRead(const fs::path& path) {
    std::ifstream file;
    if (!Fails(Operation::Open)) file.open(path, std::ios::binary);
    return file;
}

// The path with "." and ".." resolved, unless it leaves its root.
std::optional<std::string> Confined(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path normal = fs::path(path).relative_path().lexically_normal();
    if (normal == ".") return "";
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    return normal.string();
}

std::optional<std::string> Relative(std::string_view path) {
    if (const auto marker = path.find(kAssetsMarker); marker != std::string_view::npos) {
        path.remove_prefix(marker + kAssetsMarker.size());
        if (path.starts_with(kDataFolder)) path.remove_prefix(kDataFolder.size());
    } else if (path.starts_with('/')) {
        return std::nullopt;
    }
    return Confined(path);
}

std::optional<std::string> InPackage(std::string_view path) {
    const auto relative = Relative(path);
    if (!relative || !PHYSFS_isInit()) return std::nullopt;
    return kMountPoint + *relative;
}

std::optional<fs::path> InPersistentFolder(std::string_view path) {
    if (!path.starts_with(kPersistentPath) || state().persistentFolder.empty()) return std::nullopt;
    path.remove_prefix(kPersistentPath.size());
    const auto relative = Confined(path);
    if (!relative || !(path.empty() || path.starts_with('/'))) return std::nullopt;
    return state().persistentFolder / *relative;
}

fs::path Current(const fs::path& real);

bool ReadInto(std::string_view path, void* buffer, std::uint64_t size) {
    if (const auto real = InPersistentFolder(path)) {
        std::ifstream file = OpenToRead(Current(*real));
        return file.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size)).good();
    }
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(InPackage(path)->c_str()),
                                                                     PHYSFS_close);
    return file && PHYSFS_readBytes(file.get(), buffer, size) == static_cast<PHYSFS_sint64>(size);
}

template <class Container>
std::optional<Container> ReadWhole(std::string_view path, std::uint64_t most = kLargestRead) {
    const auto size = Size(path);
    if (!size) return std::nullopt;
    if (*size > most) {
        ReportError(path, fmt::format("it holds {} bytes, more than the {} that it may", *size, most));
        return std::nullopt;
    }
    Container contents(*size, 0);
    if (!ReadInto(path, contents.data(), *size)) return std::nullopt;
    return contents;
}

bool WriteSynced(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const int file = Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!bytes.empty()) {
        if (Fails(Operation::Write)) break;
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    const bool whole = bytes.empty() && Sync(file);
    return close(file) == 0 && whole;
}

bool SyncFolder(const fs::path& path) {
    const int folder = Open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = Sync(folder);
    close(folder);
    return synced;
}

fs::path PartialOf(const fs::path& target) { return target.string() + ".partial"; }

// A file's rename is on the disk once the next sync of its folder is: a later one serves as well, so a failed sync
// here does not undo the placing.
bool PutInPlace(const fs::path& target) {
    if (!Rename(PartialOf(target), target)) return false;
    SyncFolder(target.parent_path());
    return true;
}

bool ReadsBack(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ifstream file = OpenToRead(path);
    std::vector<char> read(bytes.size() + 1);
    file.read(read.data(), static_cast<std::streamsize>(read.size()));
    return static_cast<std::size_t>(file.gcount()) == bytes.size() &&
           std::equal(bytes.begin(), bytes.end(), read.begin(),
                      [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

// The real paths of the files, unless one lies outside the persistent folder.
std::optional<std::vector<fs::path>> Targets(std::span<const Replacement> files) {
    std::vector<fs::path> targets;
    for (const Replacement& file : files) {
        const auto real = InPersistentFolder(file.path);
        if (!real) return std::nullopt;
        targets.push_back(*real);
    }
    return targets;
}

// Writes, syncs and reads back each file's partial, whether each was whole. The files are written at once, each on
// a thread of its own: a disk with a journal then commits their syncs together, where one after another they would
// wait for a commit apiece.
std::vector<bool> WriteOutAll(std::span<const Replacement> files, const std::vector<fs::path>& targets) {
    std::vector<char> whole(files.size(), 0);
    const auto writeOut = [&](std::size_t i) {
        const fs::path partial = PartialOf(targets[i]);
        whole[i] = WriteSynced(partial, files[i].bytes) && ReadsBack(partial, files[i].bytes);
    };
    {
        std::vector<std::jthread> writers;
        for (std::size_t i = 1; i < files.size(); ++i) {
            try {
                writers.emplace_back(writeOut, i);
            } catch (const std::system_error&) {
                writeOut(i);  // no thread to be had: this one writes it
            }
        }
        if (!files.empty()) writeOut(0);
    }
    return {whole.begin(), whole.end()};
}

// The journal of a replacement of several files: the names of the targets, one a line, in the order in which they
// are put in place. It exists only while every one of their partials is whole on the disk, and once it exists the
// replacement has happened: until its partials are all in place they are what the targets hold, for reads here and
// for the next start alike.
constexpr char kJournalName[] = "replace.journal";
constexpr std::uintmax_t kLargestJournal = 64 << 10;

fs::path JournalPath() { return state().persistentFolder / kJournalName; }

// The targets of the journal that stands, in order; none without one. Nothing when it stands but cannot be read: a
// journal read in part, or not at all, would pass for a shorter one, and the files that it leaves out would be left
// half replaced.
std::optional<std::vector<fs::path>> JournalTargets() {
    std::vector<fs::path> targets;
    if (state().persistentFolder.empty()) return targets;
    std::ifstream journal = OpenToRead(JournalPath());
    if (!journal.is_open()) return std::nullopt;
    // A journal names the few files of one replacement: one far larger was not written whole by the game, and reading
    // it could take all the memory there is.
    std::error_code error;
    if (fs::file_size(JournalPath(), error) > kLargestJournal || error) return std::nullopt;
    for (std::string name; std::getline(journal, name);) {
        const auto relative = Confined(name);
        if (relative && !relative->empty()) targets.push_back(state().persistentFolder / *relative);
    }
    if (journal.bad()) return std::nullopt;
    return targets;
}

bool JournalStands() {
    std::error_code error;
    return !state().persistentFolder.empty() && fs::exists(JournalPath(), error);
}

// The file that holds a target's bytes: its partial while a standing journal still has it to put in place. While the
// journal cannot be read, a partial beside its target is taken as the journal's, for only a journal keeps one there.
fs::path Current(const fs::path& real) {
    if (!JournalStands()) return real;
    const auto targets = JournalTargets();
    std::error_code error;
    const bool listed = !targets || std::ranges::find(*targets, real) != targets->end();
    if (listed && fs::exists(PartialOf(real), error)) return PartialOf(real);
    return real;
}

bool RemoveJournal() { return Unlink(JournalPath()) && SyncFolder(state().persistentFolder); }

// Writes the journal and syncs it into its folder: true once it stands. When its folder cannot be synced, the journal
// is taken back, for nothing has been put in place yet; if even that fails, it stands.
bool WriteJournal(const std::vector<fs::path>& targets) {
    std::string names;
    for (const fs::path& target : targets) names += target.lexically_relative(state().persistentFolder).string() + "\n";
    const fs::path journal = JournalPath();
    const auto* begin = reinterpret_cast<const std::uint8_t*>(names.data());
    if (!WriteSynced(PartialOf(journal), std::span(begin, names.size()))) {
        Unlink(PartialOf(journal));
        return false;
    }
    if (!Rename(PartialOf(journal), journal)) {
        Unlink(PartialOf(journal));
        return JournalStands();
    }
    return SyncFolder(state().persistentFolder) || !Unlink(journal);
}

// Puts in place what a standing journal still lists, then forgets it: true when no journal stands any more. A file
// that cannot be put in place, or a journal that cannot be read, keeps the journal and the partials for a later try,
// for forgetting them would leave the files of two moments.
bool FinishJournal() {
    if (!JournalStands()) return true;
    const auto targets = JournalTargets();
    if (!targets) return false;
    bool placed = true;
    std::error_code error;
    for (const fs::path& target : *targets) {
        if (fs::exists(PartialOf(target), error) && !PutInPlace(target)) placed = false;
    }
    return placed && RemoveJournal();
}

// Without a journal, what was written out for a replacement that never began is removed.
void RemoveStrayPartials() {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(state().persistentFolder, error)) {
        if (entry.path().extension() == ".partial" && entry.is_regular_file(error)) Unlink(entry.path());
    }
}

// Before a file that a standing journal lists is written or removed, the journal is finished: the new bytes would
// otherwise lie under the journal's, which the next start puts in place. False while it cannot be finished, and
// while it cannot be read, for then any file may be one that it lists.
bool Settled(std::span<const fs::path> targets) {
    if (FinishJournal()) return true;
    const auto listed = JournalTargets();
    return listed && std::ranges::none_of(targets, [&](const fs::path& target) {
               return std::ranges::find(*listed, target) != listed->end();
           });
}

// The folder or archive that was mounted first: the game's data, under any overlay or expansion.
std::optional<fs::path> BaseOfPackage() {
    char** const mounted = PHYSFS_isInit() ? PHYSFS_getSearchPath() : nullptr;
    if (!mounted) return std::nullopt;
    std::optional<fs::path> base;
    for (char** each = mounted; *each; ++each) base = *each;
    PHYSFS_freeList(mounted);
    return base;
}

// A name without an address that reads as a file of the package, there or not: a folder, then a name with an
// extension. The paths of objects name no extension.
bool NamesAFile(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || name.find("://") != std::string_view::npos) return false;
    const std::string_view last = name.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < last.size() &&
           std::ranges::all_of(last.substr(dot + 1),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string InFolderOrArchive(const fs::path& holder, const std::string& relative) {
    std::error_code error;
    if (fs::is_directory(holder, error)) return (holder / relative).string();
    return fmt::format("{} in {}", relative, holder.string());
}

}  // namespace

std::string PlaceOnDisk(std::string_view place, bool bare) {
    if (const auto real = InPersistentFolder(place)) return real->string();
    const bool addressed = place.find(kAssetsMarker) != std::string_view::npos;
    const auto relative = Relative(place);
    if (!relative || relative->empty() || !PHYSFS_isInit() ||
        (!addressed && !(bare && (NamesAFile(place) || Exists(place)))))
        return std::string(place);
    const std::string name = kMountPoint + *relative;
    if (const char* const holder = PHYSFS_exists(name.c_str()) ? PHYSFS_getRealDir(name.c_str()) : nullptr)
        return InFolderOrArchive(holder, *relative);
    const auto base = BaseOfPackage();
    return base ? InFolderOrArchive(*base, *relative) : std::string(place);
}

std::string DataPath() { return std::string(kPackagePath) + (state().expansionMounted ? ".obb" : ""); }

std::string PersistentPath() { return std::string(kPersistentPath); }

std::optional<std::string> PackageName(std::string_view path) { return Relative(path); }

bool Exists(std::string_view path) { return Size(path).has_value(); }

std::optional<fs::path> RealPath(std::string_view path) {
    const auto name = InPackage(path);
    const char* const folder = name && Exists(path) ? PHYSFS_getRealDir(name->c_str()) : nullptr;
    if (!folder) return std::nullopt;
    std::error_code error;
    const fs::path real = fs::path(folder) / *Relative(path);
    if (!fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

std::optional<std::uint64_t> Size(std::string_view path) {
    if (const auto real = InPersistentFolder(path)) {
        std::error_code error;
        const std::uint64_t size = fs::file_size(Current(*real), error);
        return error ? std::nullopt : std::optional(size);
    }
    const auto name = InPackage(path);
    PHYSFS_Stat status;
    if (!name || !PHYSFS_stat(name->c_str(), &status) || status.filetype != PHYSFS_FILETYPE_REGULAR) {
        return std::nullopt;
    }
    return status.filesize;
}

std::optional<Bytes> Read(std::string_view path) { return ReadWhole<Bytes>(path); }

std::optional<std::string> ReadText(std::string_view path) { return ReadWhole<std::string>(path); }

std::optional<std::string> ReadText(std::string_view path, std::uint64_t most) {
    return ReadWhole<std::string>(path, std::min(most, kLargestRead));
}

std::unique_ptr<OpenFile> OpenFile::Open(std::string_view path) {
    const auto name = InPackage(path);
    const auto size = name ? Size(path) : std::nullopt;
    PHYSFS_File* const handle = size ? PHYSFS_openRead(name->c_str()) : nullptr;
    return handle ? std::unique_ptr<OpenFile>(new OpenFile(handle, *size)) : nullptr;
}

OpenFile::~OpenFile() { PHYSFS_close(static_cast<PHYSFS_File*>(m_handle)); }

std::size_t OpenFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    auto* const file = static_cast<PHYSFS_File*>(m_handle);
    if (offset > m_size || !PHYSFS_seek(file, offset)) return 0;
    const PHYSFS_sint64 read =
        PHYSFS_readBytes(file, bytes.data(), std::min<std::uint64_t>(bytes.size(), m_size - offset));
    return read > 0 ? static_cast<std::size_t>(read) : 0;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    if (const auto real = InPersistentFolder(folder)) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(*real, error)) names.push_back(entry.path().filename());
    } else if (const auto name = InPackage(folder)) {
        char** found = PHYSFS_enumerateFiles(name->c_str());
        for (char** entry = found; entry && *entry; ++entry) names.emplace_back(*entry);
        PHYSFS_freeList(found);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Replace(std::string_view path, std::span<const std::uint8_t> bytes) { return Replace({{path, bytes}}); }

bool Replace(std::initializer_list<Replacement> files) { return Replace(std::span(files.begin(), files.size())); }

bool Replace(std::span<const Replacement> files) {
    const auto targets = Targets(files);
    if (!targets || !Settled(*targets)) return false;
    const auto dropPartials = [&] {
        for (const fs::path& target : *targets) Unlink(PartialOf(target));
    };
    if (!std::ranges::all_of(WriteOutAll(files, *targets), std::identity())) {
        dropPartials();
        return false;
    }
    if (targets->size() == 1) {
        if (PutInPlace(targets->front())) return true;
        dropPartials();
        return false;
    }
    if (!WriteJournal(*targets)) {
        dropPartials();
        return false;
    }
    // The replacement stands from here on. What a failing disk keeps from being put in place now is tried again at
    // once, as the next start would; if it still cannot be, the partials answer for their files until it can.
    if (!FinishJournal()) FinishJournal();
    return true;
}

bool ReplaceEach(std::span<const Replacement> files) {
    const auto targets = Targets(files);
    if (!targets || !Settled(*targets)) return false;
    const std::vector<bool> written = WriteOutAll(files, *targets);
    bool placed = true;
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const fs::path& target = (*targets)[i];
        if (!written[i] || !Rename(PartialOf(target), target)) {
            Unlink(PartialOf(target));
            placed = false;
        } else if (std::ranges::find(folders, target.parent_path()) == folders.end()) {
            folders.push_back(target.parent_path());
        }
    }
    for (const fs::path& folder : folders) SyncFolder(folder);
    return placed;
}

bool Remove(std::string_view path) {
    const auto real = InPersistentFolder(path);
    if (!real || !Settled(std::span(&*real, 1)) || !Unlink(*real)) return false;
    SyncFolder(real->parent_path());
    return true;
}

void SetFaultHook(FaultHook hook) {
    const std::lock_guard lock(state().faultLock);
    state().fault = std::move(hook);
}

bool Mount(const fs::path& folderOrArchive) {
    if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) return false;
    SetPlaceSpeller(&PlaceOnDisk);
    return PHYSFS_mount(folderOrArchive.c_str(), kMountPoint, /*appendToPath=*/0) != 0;
}

bool MountExpansion(const fs::path& archive) {
    if (!Mount(archive)) return false;
    state().expansions.push_back(archive);
    state().expansionMounted = true;
    return true;
}

void UnmountExpansions() {
    for (const fs::path& archive : std::exchange(state().expansions, {})) Unmount(archive);
    state().expansionMounted = false;
}

bool Unmount(const fs::path& folderOrArchive) {
    return PHYSFS_isInit() && PHYSFS_unmount(folderOrArchive.c_str()) != 0;
}

bool SetPersistentFolder(const fs::path& folder) {
    state().persistentFolder = folder;
    SetPlaceSpeller(&PlaceOnDisk);
    std::error_code error;
    fs::create_directories(folder, error);
    const bool usable = !error && access(folder.c_str(), W_OK | X_OK) == 0;
    if (usable && FinishJournal()) RemoveStrayPartials();
    return usable;
}

const fs::path& PersistentFolder() { return state().persistentFolder; }

}  // namespace engine::files
