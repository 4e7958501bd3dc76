#include "port/pack_file.hpp"

// Whatever the chain says, the walk ends and every member that is handed out lies within the pack.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const FileBytePtr pack(BytePtr(ByteArray(data, data + size)), "dir/fuzz.pak", static_cast<int>(size));
    const std::vector<file::pakinfo> members = file::GetPackFileInfo(pack);
    for (const file::pakinfo& member : members) member.addr.Span(member.size);
    if (!members.empty()) {
        if (FileBytePtr found = file::GetPackFile(pack, members.back().name)) found.GetFileString(found.filesize);
    }
    std::array<FileBytePtr, 2> few;
    file::GetPackFileExt(pack, "bin", few, 64);
    return 0;
}
