#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

/// One entry of a pack file's chain (docs/formats/pack.md). Offsets count from the start of the entry.
struct FILE_PACK_HEADER {
    std::string fname;
    int adr = 0;
    int size = 0;
    int next_adr = 0;
    int version = 0;

    static constexpr int GetClassSize() { return 80; }
    static FILE_PACK_HEADER LoadCreate(BytePtr ptr);

    void Init() { *this = {}; }
    /// Reads the entry at the cursor; an empty one when there is no room for it.
    void Load(BytePtr ptr);
    /// Writes the entry at the cursor. The name is not terminated: the rest of its field keeps its bytes.
    void Store(BytePtr ptr) const;
    /// False for the entry that ends the chain.
    bool EnableData() const { return !fname.empty() && next_adr >= 0; }
};

/// The longer entry of packs built for debugging.
struct FILE_PACK_HEADER_DBG : FILE_PACK_HEADER {
    static constexpr int FPATH_LEN = 256;

    std::string fullpath;

    static FILE_PACK_HEADER_DBG Get(const BytePtr& ptr);
};

/// Members of a loaded pack. They are used in place: a member's cursor shares the pack's bytes. Names match without
/// regard to case and to any folders in the requested name. A member that reaches outside the pack is passed over.
namespace file {

struct pakinfo {
    std::string name;
    int size = 0;
    FileBytePtr addr;
};

/// The default pack; nothing sets it.
inline const FileBytePtr packfile_buff;

/// The member's entry; when there is one, `pack` is moved onto it.
std::optional<FILE_PACK_HEADER> GetPackFileHeader(BytePtr& pack, std::string_view name);

/// The member, with its size and a path beside the pack's; the null cursor and size 0 when it is missing.
FileBytePtr GetPackFile(const FileBytePtr& pack, std::string_view name);
FileBytePtr GetPackFile(const FileBytePtr& pack, std::string_view name, int& size, bool log = false);
/// From a plain cursor the result has neither path nor `filesize`.
FileBytePtr GetPackFile(const BytePtr& pack, std::string_view name);
FileBytePtr GetPackFile(const BytePtr& pack, std::string_view name, int& size);
inline FileBytePtr GetPackFile(std::string_view name) { return GetPackFile(packfile_buff, name); }
inline FileBytePtr GetPackFile(std::string_view name, int& size) { return GetPackFile(packfile_buff, name, size); }

/// All members, in chain order.
std::vector<pakinfo> GetPackFileInfo(const FileBytePtr& pack);
int GetPackFileNum(const BytePtr& pack);
/// The members with that extension, which begins after the FIRST '.' of a name.
std::vector<pakinfo> GetPackFileExt(const FileBytePtr& pack, std::string_view ext);
/// The same stored from index `start` up to below `max` into each array that is not empty. Returns how many.
int GetPackFileExt(const FileBytePtr& pack, std::string_view ext, std::span<FileBytePtr> ptrs, int max,
                   std::span<int> sizes = {}, std::span<std::string> names = {}, int start = 0);

}  // namespace file
}  // namespace kx
