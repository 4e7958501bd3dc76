#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The two places that the game can reach, both under virtual paths:
///
///   the package (read only)   "map/e01.pak", or in full DataPath() + "!/assets/Data/map/e01.pak". "!/assets/x" is
///                             the same file as "!/assets/Data/x", and anything before the "!" (a scheme) is ignored.
///   the persistent folder     PersistentPath() + "/savedata.bin"
///
/// Any other path, or one that climbs out with "..", names no file. Nothing here throws, and only a read of a file
/// larger than its bound reports an error. What the persistent folder holds is outside input: a read there that is
/// refused, and a journal that cannot be read, are warned of instead.
namespace engine::files {

using Bytes = std::vector<std::uint8_t>;

/// The virtual path of the package. It ends in ".obb" once an expansion file is mounted.
std::string DataPath();
/// The virtual path of the persistent folder, without a closing slash.
std::string PersistentPath();

/// What every spelling of a package file's path comes to ("map/e01.pak"); none for a path outside the package.
std::optional<std::string> PackageName(std::string_view path);

/// True for a regular file.
bool Exists(std::string_view path);
/// The file of the machine that holds a package file, when the package there is a folder; none inside an archive.
std::optional<std::filesystem::path> RealPath(std::string_view path);
std::optional<std::uint64_t> Size(std::string_view path);
/// Where a place that a message names lies on this machine, so that a player can find it: a file of the package as
/// the file of the folder that holds it, or its name in the archive that holds it; one that is missing as where the
/// data (the folder or archive mounted first) would hold it; a file of the persistent folder as the file there. A
/// name without an address counts only when `bare` is true and it names a file of the package, or reads as one (a
/// folder and a name with an extension, such as "chara/c001.chr"). Anything else, such as an object's path, is
/// returned as it stands. Reports of errors write their places so once a package or persistent folder is set.
std::string PlaceOnDisk(std::string_view place, bool bare = true);
/// The most bytes that a whole read takes, as many as a bundle's entry may hold.
inline constexpr std::uint64_t kLargestRead = std::uint64_t{128} << 20;
/// A whole file; none for a missing one, and none, unread, for one larger than `kLargestRead` (which a damaged archive
/// can claim for any of its files), which is reported under its path with that bound.
std::optional<Bytes> Read(std::string_view path);
/// As Read, for a file that may hold at most `most` bytes. A file of the persistent folder is read through one open of
/// it, so that it is bounded as it is read: one that is no regular file (a folder, a FIFO, a device), or that holds
/// more, is refused unread and warned of under its path, with why; so is one whose disk does not answer within
/// `kReadPatience`.
std::optional<Bytes> Read(std::string_view path, std::uint64_t most);
std::optional<std::string> ReadText(std::string_view path);
/// As ReadText, for a file that may hold at most `most` bytes, such as a settings file.
std::optional<std::string> ReadText(std::string_view path, std::uint64_t most);

/// A file of the package held open, for reads here and there in a large file of which little is needed at once.
class OpenFile {
public:
    /// Null when the package has no such file.
    static std::unique_ptr<OpenFile> Open(std::string_view path);

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::uint64_t size() const { return m_size; }

    /// How many bytes were read at `offset` into `bytes`: fewer at the end of the file or after a failure.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes);

private:
    OpenFile(void* handle, std::uint64_t size) : m_handle(handle), m_size(size) {}

    void* m_handle;
    std::uint64_t m_size;
};
/// The sorted names of the files and folders directly in a folder.
std::vector<std::string> List(std::string_view folder);

/// Creates or replaces a file of the persistent folder. It is synced, and after a failure or a crash the file holds
/// either all of the old bytes or all of the new.
bool Replace(std::string_view path, std::span<const std::uint8_t> bytes);

struct Replacement {
    std::string_view path;
    std::span<const std::uint8_t> bytes;
};
/// The same for several files, all or none: each is written out, synced and read back before the first is put in
/// place, under a journal that lists them. False when the journal could not be written, and then none has changed.
/// Once it is written all of them hold their new bytes: a file that the disk refuses to put in place is tried again at
/// once, and while it still cannot be, reads here give its new bytes and the next SetPersistentFolder (or a crash's
/// next start) finishes the journal.
///
/// While a journal stands, every write or removal first finishes it; one of a file that it lists fails when it cannot.
bool Replace(std::initializer_list<Replacement> files);
bool Replace(std::span<const Replacement> files);
/// Creates or replaces several files that do not depend on each other, each as the one-file Replace does, but written
/// and synced all at once, which takes a fraction of the time of one after another. False if any was not replaced;
/// the others then hold their new bytes.
bool ReplaceEach(std::span<const Replacement> files);

/// True when the file of the persistent folder was there and is now gone.
bool Remove(std::string_view path);

// Set-up, for the host and for tests.

/// Lays a folder or a ZIP archive over the package; what is mounted later wins.
bool Mount(const std::filesystem::path& folderOrArchive);
bool MountExpansion(const std::filesystem::path& archive);
/// Takes every expansion file off the package again; DataPath() loses its ".obb".
void UnmountExpansions();
/// Takes a folder or archive off the package again. False when it was not mounted.
bool Unmount(const std::filesystem::path& folderOrArchive);
/// Creates the folder if need be. False when it cannot be written, though it is used all the same. It finishes a
/// replacement that a crash interrupted, and removes what was written out for one that had not yet begun.
bool SetPersistentFolder(const std::filesystem::path& folder);
const std::filesystem::path& PersistentFolder();

/// The calls to the disk by which the persistent folder's writes stand or fall: each open of one of its files or
/// folders, for reading or writing, and each write into a file.
enum class Operation { Rename, Sync, Unlink, Open, Write };
/// Asked before each such call, from any thread, one call at a time; the call fails when it answers true. Empty, as
/// it starts, fails none. For tests of what a failing disk leaves behind.
using FaultHook = std::function<bool(Operation)>;
void SetFaultHook(FaultHook hook);

/// How long a read of the persistent folder waits for its disk, which may be a network drive that stops answering:
/// a read that takes longer is given up, warned of under its path, and answers as a file that cannot be read. Writes
/// are not bounded so, for one given up might still land after what followed it.
inline constexpr std::chrono::milliseconds kReadPatience{10'000};
/// For tests.
void SetReadPatience(std::chrono::milliseconds patience);

}  // namespace engine::files
