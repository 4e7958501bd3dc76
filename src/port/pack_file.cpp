/*
 * Finds and lists the members of a pack, a chain of entries in which each gives the offset of its
 * data and of the next entry. WalkMembers does the bounds checks for every search and listing, and
 * hands each member that fits to a callback. FindMember stops at the first name that matches,
 * while GetPackFileInfo collects them all, and the count and the extension filters build on that
 * list. Nothing is copied out of the pack: results are cursors into its bytes.
 */
#include "port/pack_file.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

// The name's 64 bytes and four 4-byte integers make up the 80 of GetClassSize.
constexpr int kNameSize = 64;

/// Calls `visit(entry, header)` for each member that lies within the `packSize` bytes of the pack (up to the array's
/// end when that is 0), until it returns true. A member that reaches past the end is passed over, and a link past the
/// end stops the walk; a pack with a `path` is then reported as cut short, for its chain ends with an empty entry.
void WalkMembers(const BytePtr& pack, int packSize, auto visit, std::string_view path = {}) {
    if (pack.isNull()) return;  // no pack at all, which its loader has dealt with
    const int64_t end = packSize > 0 ? std::min(packSize, pack.remain()) : pack.remain();
    const auto cutShort = [&] {
        if (!path.empty()) engine::ReportError(path, "the pack is cut short");
    };
    // 64 bits wide, so that adding offsets read from the pack cannot overflow. `next_adr` is above
    // 0 whenever the walk goes on, so `at` only grows and the loop must end.
    for (int64_t at = 0;;) {
        if (at < 0 || at + FILE_PACK_HEADER::GetClassSize() > end) return cutShort();
        const BytePtr entry = pack + static_cast<int>(at);
        const FILE_PACK_HEADER header = FILE_PACK_HEADER::LoadCreate(entry);
        if (!header.EnableData()) return;
        // An entry at 192 with `adr` 80 and `size` 100 has its data from 272 up to 372, and `end`
        // must be at least 372.
        const int64_t data = at + header.adr;
        if (data < 0 || header.size < 0 || data + header.size > end) {
            cutShort();
        } else if (visit(entry, header)) {
            return;
        }
        if (header.next_adr == 0) return;
        at += header.next_adr;
    }
}

std::optional<FILE_PACK_HEADER> FindMember(BytePtr& pack, int packSize, std::string_view name,
                                           std::string_view path = {}) {
    // "chara/a.bin" becomes "a.bin". Without a slash, `rfind` gives `npos`, which wraps to 0 when
    // 1 is added, and the whole name stays.
    name = name.substr(name.rfind('/') + 1);
    std::optional<FILE_PACK_HEADER> found;
    const auto match = [&](const BytePtr& entry, const FILE_PACK_HEADER& header) {
        if (!engine::EqualsIgnoringCase(header.fname, name)) return false;
        pack = entry;
        found = header;
        return true;
    };
    // The walk gets its own copy of the cursor, because `match` moves `pack` while the walk is
    // still running.
    WalkMembers(BytePtr(pack), packSize, match, path);
    return found;
}

BytePtr FindData(BytePtr pack, int packSize, std::string_view name, int& size, std::string_view path = {}) {
    const std::optional<FILE_PACK_HEADER> header = FindMember(pack, packSize, name, path);
    size = header ? header->size : 0;
    if (!header) return {};
    Debug::LogWarning(size == 0, "GetPackFile: size=0 : fname=", name);
    // FindMember has moved this function's copy of `pack` onto the entry, which is where `adr`
    // counts from.
    return pack + header->adr;
}

FileBytePtr MemberPtr(const FileBytePtr& pack, BytePtr data, std::string_view name, int size) {
    return {std::move(data), file::ReplaceFilename(pack.filepath, name).value_or(""), size};
}

std::string_view ExtensionOf(std::string_view name) {
    // "a.chr.bak" gives "chr.bak", so a search for "bak" passes it over. A name without a dot
    // gives the empty extension.
    const size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

}  // namespace

FILE_PACK_HEADER FILE_PACK_HEADER::LoadCreate(BytePtr ptr) {
    FILE_PACK_HEADER header;
    header.Load(std::move(ptr));
    return header;
}

void FILE_PACK_HEADER::Load(BytePtr ptr) {
    if (!ptr.Has(GetClassSize())) return Init();
    fname = ptr.GetString(kNameSize);
    // The order of this list is the order of the fields in the pack, and Store must keep to the
    // same one.
    for (int* field : {&adr, &size, &next_adr, &version}) *field = ptr.GetInt32();
}

void FILE_PACK_HEADER::Store(BytePtr ptr) const {
    ptr.Set(fname, kNameSize, true);
    for (const int field : {adr, size, next_adr, version}) ptr.Set(field);
}

FILE_PACK_HEADER_DBG FILE_PACK_HEADER_DBG::Get(const BytePtr& ptr) {
    // The full path follows directly after the 80 bytes of the ordinary entry.
    return {LoadCreate(ptr), (ptr + GetClassSize()).PeekString(FPATH_LEN)};
}

namespace file {

std::optional<FILE_PACK_HEADER> GetPackFileHeader(BytePtr& pack, std::string_view name) {
    // With size 0 and no path, the walk runs to the end of the array and a broken chain is not
    // reported.
    return FindMember(pack, 0, name);
}

FileBytePtr GetPackFile(const FileBytePtr& pack, std::string_view name, int& size, bool /*log*/) {
    // The pack's `filesize` bounds the search, and its path lets a cut chain be reported.
    BytePtr data = FindData(pack, pack.filesize, name, size, pack.filepath);
    return data ? MemberPtr(pack, std::move(data), name, size) : FileBytePtr();
}

FileBytePtr GetPackFile(const FileBytePtr& pack, std::string_view name) {
    int size = 0;
    return GetPackFile(pack, name, size);
}

FileBytePtr GetPackFile(const BytePtr& pack, std::string_view name, int& size) { return FindData(pack, 0, name, size); }

FileBytePtr GetPackFile(const BytePtr& pack, std::string_view name) {
    int size = 0;
    return GetPackFile(pack, name, size);
}

std::vector<pakinfo> GetPackFileInfo(const FileBytePtr& pack) {
    std::vector<pakinfo> members;
    const auto add = [&](const BytePtr& entry, const FILE_PACK_HEADER& header) {
        members.push_back({header.fname, header.size, MemberPtr(pack, entry + header.adr, header.fname, header.size)});
        // False keeps the walk going to the end of the chain.
        return false;
    };
    WalkMembers(pack, pack.filesize, add, pack.filepath);
    return members;
}

// The plain cursor brings no `filesize` or path, so the count is bounded by the array's end.
// Members that do not fit are not counted.
int GetPackFileNum(const BytePtr& pack) { return static_cast<int>(GetPackFileInfo(pack).size()); }

std::vector<pakinfo> GetPackFileExt(const FileBytePtr& pack, std::string_view ext) {
    std::vector<pakinfo> members = GetPackFileInfo(pack);
    std::erase_if(members, [&](const pakinfo& m) { return !engine::EqualsIgnoringCase(ExtensionOf(m.name), ext); });
    return members;
}

int GetPackFileExt(const FileBytePtr& pack, std::string_view ext, std::span<FileBytePtr> ptrs, int max,
                   std::span<int> sizes, std::span<std::string> names, int start) {
    if (start < 0) return 0;
    for (const size_t room : {ptrs.size(), sizes.size(), names.size()}) {
        // `max` is an end index and not a count: with `start` 2 and `max` 5, at most three members
        // are stored, at 2, 3 and 4. The shortest array that is not empty lowers it further, so
        // one index serves them all.
        if (room != 0) max = std::min(max, static_cast<int>(room));
    }
    int index = start;
    for (const pakinfo& member : GetPackFileExt(pack, ext)) {
        if (index >= max) break;
        if (!ptrs.empty()) ptrs[index] = member.addr;
        if (!sizes.empty()) sizes[index] = member.size;
        if (!names.empty()) names[index] = member.name;
        ++index;
    }
    return index - start;
}

}  // namespace file
}  // namespace kx
