#pragma once

#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"

/// The file cache: named files kept in a region that the caller lends. `LoadFile2` looks here first. Names match
/// exactly, case included, and entries are only ever freed all together.
namespace kx::file {

inline constexpr int FILE_CACHE_NUM = 48;
inline constexpr int FILE_CACHE_NAME = 32;
/// The region grows downward from its start.
inline constexpr int FILE_CACHE_BOTTOM = 1;
/// The region grows upward.
inline constexpr int FILE_CACHE_TOP = 2;

struct FILE_CACHE {
    /// Null in a free entry.
    FileBytePtr file_adr;
    int file_size = 0;
    std::string fname;
};

/// Frees all entries and turns the cache on over `size` bytes (no limit when negative); off for any other type.
void InitFileCache(const BytePtr& start, int type, int size);
/// The region between two cursors on one array, growing from `start` toward `end`.
void InitFileCache(const BytePtr& start, const BytePtr& end);
/// Frees all entries and turns the cache off.
void DeleteFileCache();

/// Null when the name is not cached or the cache is off.
const FILE_CACHE* SearchFileCache(std::string_view name);
FileBytePtr SearchFileCache(std::string_view name, int& size);
/// Registers bytes that lie anywhere, without copying them. False when all entries are taken.
bool EntryFileCache(std::string_view name, const FileBytePtr& ptr, int size);
/// Reads a file into the region, taking whole sectors. True when the name is cached afterwards.
bool LoadFileCache(std::string_view name);
/// The same through a request slot, taking only the file's length.
bool LoadFileCacheBG(std::string_view name);

}  // namespace kx::file
