/*
 * Loads whole data files into byte cursors. The `LoadFile2` overloads all end in the first, which
 * copies from the cache on a hit and otherwise goes through `LoadFileLocal` to `loadFileSync` and
 * `ReadAllBytes`. Both routes check the room at a given cursor before they write, and set the size
 * only once the bytes are in place. The resolved path goes into one shared string that later loads
 * and opens overwrite, so a caller that needs it for longer must copy it.
 */
#include "port/file.hpp"

#include "app/asset/pack_bundles.hpp"
#include "engine/core/errors.hpp"
#include "engine/host/files.hpp"
#include "port/debug.hpp"
#include "port/file_cache.hpp"
#include "port/mgfs.hpp"

namespace kx::file {
namespace {

// A reader hands over a place of a fixed size, such as the top of a memory stack; a larger file is refused by name
// rather than written past it.
bool RefuseTooLarge(std::string_view path, int length, const BytePtr& place) {
    // A negative remainder is reported as 0. The result is false in every case, so that a loader
    // can return it directly.
    engine::ReportError(path, fmt::format("it holds {} bytes, more than the {} its reader has room for", length,
                                          std::max(place.remain(), 0)));
    return false;
}

}  // namespace

std::string& return_filepath() { return engine::Immortal<std::string, struct ReturnPathTag>(); }

bool LoadFile2(std::string_view name, BytePtr& ptr, int& size) {
    size = 0;
    const FILE_CACHE* entry = SearchFileCache(name);
    if (!entry) return LoadFileLocal(name, ptr, size);
    const std::span<uint8_t> cached = entry->file_adr.Span(entry->file_size);
    // A null cursor skips this test, because the next line gives it an array of exactly the needed
    // size.
    if (ptr && !ptr.Has(entry->file_size)) return RefuseTooLarge(entry->file_adr.filepath, entry->file_size, ptr);
    if (!ptr) ptr = BytePtr::New(entry->file_size);
    ptr.Write(cached);
    size = entry->file_size;
    return_filepath() = entry->file_adr.filepath;
    return true;
}

bool LoadFile2(std::string_view name, FileBytePtr& ptr) {
    const bool loaded = LoadFile2(name, ptr.byteptr(), ptr.filesize);
    ptr.filepath = return_filepath();
    return loaded;
}

bool LoadFile2(std::string_view name, FileBytePtr& ptr, int& size) {
    const bool loaded = LoadFile2(name, ptr);
    size = ptr.filesize;
    return loaded;
}

FileBytePtr LoadFile2(std::string_view name) {
    FileBytePtr ptr;
    LoadFile2(name, ptr);
    return ptr;
}

bool LoadFileLocal(std::string_view name, BytePtr& ptr, int& size) {
    // The result is ignored: a file without a setting list is normal and is loaded all the same.
    loadAssetBundleAsync(GetDevFullPath(name), true);
    return loadFileSync(name, ptr, size);
}

bool loadFileSync(std::string_view name, BytePtr& ptr, int& size) {
    size = 0;
    // Set before the read, so that the path is also known when the load fails.
    return_filepath() = GetDevFullPath(name);
    std::optional<ByteArray> data = ReadAllBytes(return_filepath());
    if (!data) return false;
    const int length = static_cast<int>(data->size());
    if (ptr && !ptr.Has(length)) return RefuseTooLarge(return_filepath(), length, ptr);
    if (ptr) {
        ptr.Write(*data);
    } else {
        ptr = BytePtr(std::move(*data));
    }
    size = length;
    return true;
}

bool loadAssetBundleAsync(std::string_view fullpath, bool preload) { return pack_bundles::Request(fullpath, preload); }

void ReportNotLoaded(std::string_view name, std::string_view without) {
    // A size above 0 means the file is there, so the failure had another cause and nothing is
    // added here.
    if (GetFileSize(name) > 0) return;
    engine::ReportError(GetDevFullPath(name), fmt::format("it is missing or empty; {}", without));
}

int GetFileSize(std::string_view name) {
    // Asked of the file system: the file is neither opened nor read. One that no whole read takes is refused as its
    // read would be, so that no caller makes room for it.
    const std::string path = GetDevFullPath(name);
    // `GetDevFullPath` returns a name with a leading '/' unchanged, so a name can lead to the
    // persistent folder; it then counts as missing.
    if (path.starts_with(engine::files::PersistentPath())) return 0;  // names come from data
    const std::optional<std::uint64_t> size = engine::files::Size(path);
    if (!size) return 0;
    // Compared in 64 bits before the cast below: a size of 4294967297 would come out of the cast
    // as 1.
    if (*size > engine::files::kLargestRead) {
        engine::ReportError(
            path, fmt::format("it holds {} bytes, more than the {} that it may", *size, engine::files::kLargestRead));
        return 0;
    }
    return static_cast<int>(*size);
}

std::optional<ByteArray> ReadAllBytes(std::string_view fullpath) {
    if (fullpath.starts_with(engine::files::PersistentPath())) return std::nullopt;  // names come from data
    std::optional<ByteArray> data = engine::files::Read(fullpath);
    // An empty file becomes nothing here, so `loadFileSync` needs no test of its own for length 0.
    return data && !data->empty() ? std::move(data) : std::nullopt;
}

std::optional<std::string> ReadAllText(std::string_view fullpath) {
    return ReadAllText(fullpath, engine::files::kLargestRead);
}

std::optional<std::string> ReadAllText(std::string_view fullpath, std::uint64_t most) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (fullpath.starts_with(engine::files::PersistentPath())) return std::nullopt;  // names come from data
    std::optional<std::string> text = engine::files::ReadText(fullpath, most);
    if (!text || text->empty()) return std::nullopt;
    // The mark takes three bytes, so a file of 10 bytes that starts with it gives 7 bytes of text.
    if (text->starts_with(kUtf8Mark)) text->erase(0, kUtf8Mark.size());
    return text;
}

bool WriteFile(std::string_view path, const BytePtr& ptr, int count) {
    // The order matters: the span is formed only after `Has` has confirmed that `count` bytes are
    // there.
    if (ptr.Has(count) && engine::files::Replace(path, ptr.Span(count))) return true;
    Debug::LogError("WriteFile error! [", path, "]");
    return false;
}

int OpenFile(std::string_view name, int mode) {
    return_filepath() = GetDevFullPath(name);
    return mgfs::Open(return_filepath(), mode);
}

// The argument type picks the overload: an int is an open handle, a text is a file name.
int GetFileSize(int fd) { return mgfs::GetSize(fd); }
int ReadFile(int fd, BytePtr& ptr, int size) { return mgfs::Read(fd, ptr, size); }
int CloseFile(int fd) { return mgfs::Close(fd); }

}  // namespace kx::file
