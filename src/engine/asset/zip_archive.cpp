#include "engine/asset/zip_archive.hpp"

#include <physfs.h>

namespace engine {
namespace {

constexpr PHYSFS_sint64 kMaxFileSize = 128 << 20;

constinit int mountCount = 0;

std::string_view LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

}  // namespace

ZipArchive::ZipArchive(std::span<const std::uint8_t> bytes) : m_mountName(fmt::format("bundle{}.zip", ++mountCount)) {
    // PhysicsFS would also try its other archive formats.
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != 'K') throw Error("not a ZIP archive");
    if ((!PHYSFS_isInit() && !PHYSFS_init(nullptr)) ||
        !PHYSFS_mountMemory(bytes.data(), bytes.size(), nullptr, m_mountName.c_str(), m_mountName.c_str(), 0)) {
        throw Error(fmt::format("the archive cannot be opened ({})", LastError()));
    }
}

ZipArchive::~ZipArchive() { PHYSFS_unmount(m_mountName.c_str()); }

std::vector<std::uint8_t> ZipArchive::Read(std::string_view file) const {
    const std::string path = fmt::format("{}/{}", m_mountName, file);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> handle(PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    if (!handle) throw Error(fmt::format("{} cannot be opened ({})", file, LastError()));
    const PHYSFS_sint64 size = PHYSFS_fileLength(handle.get());
    if (size < 0 || size > kMaxFileSize) throw Error(fmt::format("{} is too large", file));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != size) {
        throw Error(fmt::format("{} is cut short or corrupt", file));
    }
    return bytes;
}

}  // namespace engine
