/*
 * Keeps a fixed table of named byte ranges beside a cursor that moves through memory lent by the
 * caller. A load looks for the name first, then opens the file for its length, takes space at the
 * cursor, reads into it and registers the result in the first free entry. Space and entries are
 * given back only together, when `InitFileCache` replaces the whole shared state. An init
 * therefore has to come before a load.
 */
#include "port/file_cache.hpp"

#include <algorithm>
#include <array>

#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_memory.hpp"
#include "port/mgfs.hpp"

namespace kx::file {
namespace {

/// Left free below the start of a region that grows downward.
constexpr int kBottomGap = 64;

struct State {
    std::array<FILE_CACHE, FILE_CACHE_NUM> FileCache;
    /// Null while the cache is off.
    BytePtr CacheAddress;
    /// Null without a limit.
    BytePtr CacheAddressEnd;
    BytePtr NowCacheAddress;
    int FileCacheType = 0;
};

State& state() { return engine::Immortal<State>(); }

/// Takes `space` bytes of the region; null when they do not fit.
BytePtr TakeSpace(int space) {
    const bool downward = state().FileCacheType == FILE_CACHE_BOTTOM;
    const BytePtr next = state().NowCacheAddress + (downward ? -space : space);
    // Meeting the end exactly counts as not fitting, and a refusal leaves the cursor where it was.
    // Growing downward from 10000 over 4096 bytes, the cursor begins at 9936 and the end is 5904:
    // 4031 bytes fit, 4032 do not.
    if (const BytePtr& end = state().CacheAddressEnd; end && (downward ? next <= end : next >= end)) return {};
    BytePtr place = downward ? next : state().NowCacheAddress;
    state().NowCacheAddress = next;
    return place;
}

/// What the two ways of loading share: `read(fd, place, length)` fills the place.
bool Load(std::string_view name, int alignment, auto read) {
    if (name.empty() || !state().CacheAddress) return false;
    if (SearchFileCache(name)) return true;
    const int fd = OpenFile(name);
    if (fd < 0) return false;
    const int length = GetFileSize(fd);
    FileBytePtr place(TakeSpace(mg_memory::algn_size(length, alignment)), return_filepath(), length);
    if (!place) Debug::LogError("file cache size over ", name, " ", length);
    // The result waits in `loaded` so that the handle is closed on failure too.
    const bool loaded = place.Has(length) && read(fd, place, length);
    CloseFile(fd);
    return loaded && EntryFileCache(name, place, length);
}

}  // namespace

void InitFileCache(const BytePtr& start, int type, int size) {
    State fresh;
    if (type == FILE_CACHE_BOTTOM || type == FILE_CACHE_TOP) {
        const bool downward = type == FILE_CACHE_BOTTOM;
        fresh.CacheAddress = start;
        fresh.NowCacheAddress = downward ? start - kBottomGap : start;
        // A size of 0 still sets a limit, at which nothing fits; only a negative one leaves the
        // end null.
        if (size >= 0) fresh.CacheAddressEnd = downward ? start - size : start + size;
        fresh.FileCacheType = type;
    }
    state() = std::move(fresh);
}

void InitFileCache(const BytePtr& start, const BytePtr& end) {
    if (start > end) {
        InitFileCache(start, FILE_CACHE_BOTTOM, start - end);
    } else {
        InitFileCache(start, FILE_CACHE_TOP, end - start);
    }
}

void DeleteFileCache() { InitFileCache(BytePtr::Null, 0, -1); }

const FILE_CACHE* SearchFileCache(std::string_view name) {
    if (!state().CacheAddress) return nullptr;
    const auto entry =
        std::ranges::find_if(state().FileCache, [&](const FILE_CACHE& e) { return e.file_adr && e.fname == name; });
    return entry != state().FileCache.end() ? &*entry : nullptr;
}

FileBytePtr SearchFileCache(std::string_view name, int& size) {
    const FILE_CACHE* entry = SearchFileCache(name);
    size = entry ? entry->file_size : 0;
    return entry ? entry->file_adr : FileBytePtr();
}

bool EntryFileCache(std::string_view name, const FileBytePtr& ptr, int size) {
    // A null address marks an entry as free, so `ptr` must not be null. Names are not compared
    // here: of two entries with one name, the search finds the earlier.
    const auto entry = std::ranges::find_if(state().FileCache, [](const FILE_CACHE& e) { return !e.file_adr; });
    if (entry == state().FileCache.end()) return false;
    *entry = {ptr, size, std::string(name)};
    return true;
}

bool LoadFileCache(std::string_view name) {
    return Load(name, mgfs::MGFS_MAX_SECTOR_SIZE,
                [](int fd, FileBytePtr& place, int length) { return ReadFile(fd, place, length) > 0; });
}

bool LoadFileCacheBG(std::string_view name) {
    // The handle that `Load` opened serves only to learn the length; `LoadFileBG` reads by name
    // and leaves its request slot in use.
    return Load(name, 1, [&](int, FileBytePtr& place, int) { return LoadFileBG(name, place); });
}

}  // namespace kx::file
