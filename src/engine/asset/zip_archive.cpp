/*
 * Reads files out of a ZIP archive in memory by mounting it in PhysicsFS through a custom stream.
 * Each archive gets a mount point of its own, and reads put that name before the file's, so
 * archives open at the same time cannot hide each other's files. The stream only views the bytes,
 * which therefore have to stay in place until the unmount.
 */
#include "engine/asset/zip_archive.hpp"

#include <physfs.h>

namespace engine {
namespace {

// 128 MiB; a file of exactly this size is still read.
constexpr PHYSFS_sint64 kMaxFileSize = 128 << 20;

// Only ever counts up, so a mount name is not used again after its archive is gone.
constinit int mountCount = 0;

// Fetching the code also clears it in PhysicsFS, so this gives an error only once.
std::string_view LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

/// Bytes in memory as a PhysicsFS stream. The library's own (PHYSFS_mountMemory) is never freed in version 3.0.2.
class MemoryStream {
public:
    /// Freed by its `destroy`.
    static PHYSFS_Io* Open(std::span<const std::uint8_t> bytes) { return &(new MemoryStream(bytes))->m_io; }

private:
    explicit MemoryStream(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    static MemoryStream& Of(PHYSFS_Io* io) { return *static_cast<MemoryStream*>(io->opaque); }

    // Gives what is left if more is wanted: at position 8 of 10 bytes, a request for 4 yields 2,
    // and at the end 0. The position never passes the size, which keeps the subspan valid.
    static PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 wanted) {
        const auto rest = Of(io).m_bytes.subspan(Of(io).m_position);
        const std::size_t count = std::min<PHYSFS_uint64>(wanted, rest.size());
        std::copy_n(rest.data(), count, static_cast<std::uint8_t*>(buffer));
        Of(io).m_position += count;
        return static_cast<PHYSFS_sint64>(count);
    }

    // The position just behind the last byte is allowed; anything further fails and leaves the
    // position as it was.
    static int Seek(PHYSFS_Io* io, PHYSFS_uint64 position) {
        if (position > Of(io).m_bytes.size()) {
            PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
            return 0;
        }
        Of(io).m_position = position;
        return 1;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    // The callbacks find their stream through `opaque`. A duplicate shares the bytes but has its
    // own position, starting at 0, so files open side by side do not disturb each other.
    // Destroying the handle deletes the whole stream around it.
    PHYSFS_Io m_io{.opaque = this,
                   .read = Read,
                   .seek = Seek,
                   .tell = [](PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(Of(io).m_position); },
                   .length = [](PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(Of(io).m_bytes.size()); },
                   .duplicate = [](PHYSFS_Io* io) { return Open(Of(io).m_bytes); },
                   .flush = [](PHYSFS_Io*) { return 1; },
                   .destroy = [](PHYSFS_Io* io) { delete &Of(io); }};
};

}  // namespace

ZipArchive::ZipArchive(std::span<const std::uint8_t> bytes) : m_mountName(fmt::format("bundle{}.zip", ++mountCount)) {
    // PhysicsFS would also try its other archive formats.
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != 'K') throw Error("not a ZIP archive");
    PHYSFS_Io* const stream = MemoryStream::Open(bytes);
    if ((!PHYSFS_isInit() && !PHYSFS_init(nullptr)) ||
        !PHYSFS_mountIo(stream, m_mountName.c_str(), m_mountName.c_str(), 0)) {
        // PhysicsFS takes over the stream only when the mount succeeds, and then destroys it at
        // the unmount. After a failure it is still ours to free.
        stream->destroy(stream);
        throw Error(fmt::format("the archive cannot be opened ({})", LastError()));
    }
}

// PhysicsFS refuses to unmount an archive with open files; Read closes its handle on every way
// out, so none remain.
ZipArchive::~ZipArchive() { PHYSFS_unmount(m_mountName.c_str()); }

std::vector<std::uint8_t> ZipArchive::Read(std::string_view file) const {
    const std::string path = fmt::format("{}/{}", m_mountName, file);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> handle(PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    if (!handle) throw Error(fmt::format("{} cannot be opened ({})", file, LastError()));
    const PHYSFS_sint64 size = PHYSFS_fileLength(handle.get());
    // An unknown length is reported as -1 and must be refused here, before the cast would make it
    // an enormous size.
    if (size < 0 || size > kMaxFileSize) throw Error(fmt::format("{} is too large", file));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != size) {
        throw Error(fmt::format("{} is cut short or corrupt", file));
    }
    return bytes;
}

}  // namespace engine
