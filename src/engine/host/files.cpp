#include "engine/host/files.hpp"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/report_places.hpp"
#include "engine/core/warnings.hpp"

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
    // A journal that cannot be read is told of once while it stands, not at every write that it refuses.
    bool toldOfJournal = false;
    std::chrono::milliseconds readPatience = kReadPatience;
};

State& state() { return Immortal<State>(); }

// A call that the hook fails fails as on a failing disk.
bool Fails(Operation operation) {
    State& s = state();
    const std::lock_guard lock(s.faultLock);
    if (!s.fault || !s.fault(operation)) return false;
    errno = EIO;
    return true;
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
    if (Fails(Operation::Open)) return -1;
    return open(path.c_str(), flags, mode);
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

// Anything but a regular file there is refused before a byte is read: a FIFO or a device could keep a read, or even
// the open, waiting for ever, or never come to an end.
bool IsAFile(int file, std::string* why) {
    struct stat status {};
    if (fstat(file, &status) != 0) {
        *why = fmt::format("it cannot be examined: {}", std::strerror(errno));
        return false;
    }
    if (S_ISREG(status.st_mode)) return true;
    *why = S_ISDIR(status.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    return false;
}

// A whole file of the persistent folder through one open of it, up to `most` bytes: what it holds as it is read,
// whatever its size was a moment before. None, and `why` empty, when it is missing; otherwise `why` says what was
// refused.
template <class Container>
std::optional<Container> ReadPersistent(const fs::path& path, std::uint64_t most, std::string& why) {
    const int file = Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno != ENOENT) why = fmt::format("it cannot be opened: {}", std::strerror(errno));
        return std::nullopt;
    }
    struct Closing {
        int file;
        ~Closing() { close(file); }
    } const closing{file};
    if (!IsAFile(file, &why)) return std::nullopt;
    Container contents;
    std::array<char, 64 << 10> chunk;
    for (;;) {
        const ssize_t read = ::read(file, chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            why = fmt::format("it cannot be read: {}", std::strerror(errno));
            return std::nullopt;
        }
        if (read == 0) return contents;
        if (contents.size() + static_cast<std::uint64_t>(read) > most) {
            why = fmt::format("it holds more than the {} bytes that it may", most);
            return std::nullopt;
        }
        contents.insert(contents.end(), chunk.begin(), chunk.begin() + read);
    }
}

// The threads that the persistent folder's reads are made on, since its drive may stop answering in the middle of a
// call. One is kept from read to read, for starting a thread costs more than most reads; a read that outlasts the
// patience leaves its thread to end when the drive answers, holding nothing but its own copy of what it read, and the
// next read takes another. Each read has a thread to itself, so that one caller never waits behind another's.
class ReaderThread {
public:
    /// Runs `job` on a reader; false when it has not ended within `patience`. When no thread is to be had, the caller
    /// runs it, however long its disk takes.
    static bool Run(std::function<void()> job, std::chrono::milliseconds patience) {
        const std::shared_ptr<ReaderThread> reader = Take();
        if (!reader) {
            job();
            return true;
        }
        std::unique_lock lock(reader->m_lock);
        reader->m_job = std::move(job);
        reader->m_done = false;
        reader->m_changed.notify_all();
        if (!reader->m_changed.wait_for(lock, patience, [&] { return reader->m_done; })) {
            reader->m_abandoned = true;
            return false;
        }
        lock.unlock();
        GiveBack(reader);
        return true;
    }

private:
    struct Pool {
        std::mutex lock;
        std::vector<std::shared_ptr<ReaderThread>> idle;
    };
    static Pool& pool() { return Immortal<Pool>(); }

    static std::shared_ptr<ReaderThread> Take() {
        {
            const std::lock_guard lock(pool().lock);
            auto& idle = pool().idle;
            // A forked process has none of its parent's threads.
            std::erase_if(idle, [](const auto& reader) { return reader->m_process != getpid(); });
            if (!idle.empty()) {
                std::shared_ptr<ReaderThread> reader = std::move(idle.back());
                idle.pop_back();
                return reader;
            }
        }
        auto reader = std::make_shared<ReaderThread>();
        try {
            std::thread(Loop, reader).detach();
        } catch (const std::system_error&) {
            return nullptr;  // the process has no more threads, or no memory for their stacks
        }
        return reader;
    }

    static void GiveBack(std::shared_ptr<ReaderThread> reader) {
        const std::lock_guard lock(pool().lock);
        pool().idle.push_back(std::move(reader));
    }

    static void Loop(const std::shared_ptr<ReaderThread>& self) {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(self->m_lock);
                self->m_changed.wait(lock, [&] { return self->m_job != nullptr; });
                job = std::exchange(self->m_job, nullptr);
            }
            job();
            const std::lock_guard lock(self->m_lock);
            self->m_done = true;
            self->m_changed.notify_all();
            if (self->m_abandoned) return;
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_done = true;
    // Given up on by its caller: it ends once its read does.
    bool m_abandoned = false;
    pid_t m_process = getpid();
};

template <class Container>
std::optional<Container> ReadPersistentInTime(const fs::path& path, std::uint64_t most, std::string& why) {
    struct Answer {
        std::optional<Container> contents;
        std::string why;
    };
    // Shared with the job, which may outlive this call.
    const auto answer = std::make_shared<Answer>();
    const std::chrono::milliseconds patience = state().readPatience;
    if (!ReaderThread::Run(
            [answer, path, most] { answer->contents = ReadPersistent<Container>(path, most, answer->why); },
            patience)) {
        why = fmt::format("its disk did not answer within {} ms, and it is taken as unreadable", patience.count());
        return std::nullopt;
    }
    why = std::move(answer->why);
    return std::move(answer->contents);
}

bool ReadInto(std::string_view path, void* buffer, std::uint64_t size) {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(InPackage(path)->c_str()),
                                                                     PHYSFS_close);
    return file && PHYSFS_readBytes(file.get(), buffer, size) == static_cast<PHYSFS_sint64>(size);
}

template <class Container>
std::optional<Container> ReadWhole(std::string_view path, std::uint64_t most = kLargestRead) {
    if (const auto real = InPersistentFolder(path)) {
        std::string why;
        auto contents = ReadPersistentInTime<Container>(Current(*real), most, why);
        if (!why.empty()) ReportWarning(real->string(), why);
        return contents;
    }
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
    // Not blocking: the open of a FIFO that something left in the way would wait for a reader that never comes.
    const int file = Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (file < 0) return false;
    struct stat status {};
    if (fstat(file, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
        close(file);
        return false;
    }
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
    std::string why;
    const auto read = ReadPersistent<Bytes>(path, bytes.size(), why);
    return read && std::ranges::equal(*read, bytes);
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

// Writes, syncs and reads back each file's partial: for each, why it is not whole, or nothing. The files are written
// at once, each on a thread of its own: a disk with a journal then commits their syncs together, where one after
// another they would wait for a commit apiece.
std::vector<std::string> WriteOutAll(std::span<const Replacement> files, const std::vector<fs::path>& targets) {
    std::vector<std::string> faults(files.size());
    const auto writeOut = [&](std::size_t i) {
        const fs::path partial = PartialOf(targets[i]);
        errno = 0;
        if (!WriteSynced(partial, files[i].bytes)) {
            faults[i] = errno ? std::strerror(errno) : "it is no file that can be written";
        } else if (!ReadsBack(partial, files[i].bytes)) {
            faults[i] = "it did not read back as it was written";
        }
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
    return faults;
}

// Tells under the file's name that it keeps what it held, and why.
void WarnNotSaved(const fs::path& target, std::string_view why) {
    ReportWarning(target.string(), fmt::format("it is not replaced, and keeps what it held: {}", why));
}

// Tells of each file that could not be written out.
bool AllWritten(const std::vector<std::string>& faults, const std::vector<fs::path>& targets) {
    bool all = true;
    for (std::size_t i = 0; i < faults.size(); ++i) {
        if (faults[i].empty()) continue;
        WarnNotSaved(targets[i], "it could not be written out: " + faults[i]);
        all = false;
    }
    return all;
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
// A journal names the few files of one replacement: one far larger was not written whole by the game, and reading it
// could take all the memory there is. `why` says why one that stands was not read.
std::optional<std::vector<fs::path>> JournalTargets(std::string* why = nullptr) {
    std::vector<fs::path> targets;
    if (state().persistentFolder.empty()) return targets;
    std::string refused;
    const auto journal = ReadPersistentInTime<std::string>(JournalPath(), kLargestJournal, refused);
    if (!journal) {
        if (why) *why = refused.empty() ? "it went missing while it was read" : refused;
        return std::nullopt;
    }
    std::istringstream lines(*journal);
    for (std::string name; std::getline(lines, name);) {
        const auto relative = Confined(name);
        if (relative && !relative->empty()) targets.push_back(state().persistentFolder / *relative);
    }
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
    if (!JournalStands()) {
        state().toldOfJournal = false;
        return true;
    }
    std::string why;
    const auto targets = JournalTargets(&why);
    if (!targets) {
        if (!std::exchange(state().toldOfJournal, true)) {
            ReportWarning(JournalPath().string(),
                          "the replacement that it stands for cannot be finished, and no file that it may list is "
                          "written while it stands: " +
                              why);
        }
        return false;
    }
    state().toldOfJournal = false;
    bool placed = true;
    std::error_code error;
    for (const fs::path& target : *targets) {
        if (fs::exists(PartialOf(target), error) && !PutInPlace(target)) placed = false;
    }
    return placed && RemoveJournal();
}

// Without a journal, what was written out for a replacement that never began is removed, and so is any other
// file, FIFO or link that stands in the way of one. The game writes its files in the folder and in folders directly
// in it: what lies deeper is not the game's, and the folder may be one that holds far more than the game's files.
constexpr int kDeepestWritten = 1;

void RemoveStrayPartials() {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(state().persistentFolder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry.depth() >= kDeepestWritten) entry.disable_recursion_pending();
        if (entry->path().extension() == ".partial" && !fs::is_directory(entry->symlink_status(error))) {
            Unlink(entry->path());
        }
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

std::optional<Bytes> Read(std::string_view path, std::uint64_t most) {
    return ReadWhole<Bytes>(path, std::min(most, kLargestRead));
}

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
    if (!targets) return false;
    if (!Settled(*targets)) {
        for (const fs::path& target : *targets) WarnNotSaved(target, "the journal of an earlier replacement stands");
        return false;
    }
    const auto dropPartials = [&] {
        for (const fs::path& target : *targets) Unlink(PartialOf(target));
    };
    if (!AllWritten(WriteOutAll(files, *targets), *targets)) {
        dropPartials();
        return false;
    }
    if (targets->size() == 1) {
        if (PutInPlace(targets->front())) return true;
        WarnNotSaved(targets->front(), fmt::format("it could not be put in place: {}", std::strerror(errno)));
        dropPartials();
        return false;
    }
    if (!WriteJournal(*targets)) {
        for (const fs::path& target : *targets)
            WarnNotSaved(target, "the journal of their replacement could not be written");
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
    if (!targets) return false;
    if (!Settled(*targets)) {
        for (const fs::path& target : *targets) WarnNotSaved(target, "the journal of an earlier replacement stands");
        return false;
    }
    const std::vector<std::string> faults = WriteOutAll(files, *targets);
    bool placed = AllWritten(faults, *targets);
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const fs::path& target = (*targets)[i];
        const bool renamed = faults[i].empty() && Rename(PartialOf(target), target);
        if (faults[i].empty() && !renamed) {
            WarnNotSaved(target, fmt::format("it could not be put in place: {}", std::strerror(errno)));
        }
        if (!renamed) {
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

void SetReadPatience(std::chrono::milliseconds patience) { state().readPatience = patience; }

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
    std::error_code error;
    // Taken as it stands now: its name goes into every report of its files, and a later change of folder must not move
    // it.
    const fs::path absolute = fs::absolute(folder, error);
    state().persistentFolder = error ? folder : absolute;
    state().toldOfJournal = false;
    SetPlaceSpeller(&PlaceOnDisk);
    fs::create_directories(state().persistentFolder, error);
    const bool usable = !error && access(state().persistentFolder.c_str(), W_OK | X_OK) == 0;
    if (usable && FinishJournal()) RemoveStrayPartials();
    return usable;
}

const fs::path& PersistentFolder() { return state().persistentFolder; }

}  // namespace engine::files
