#pragma once

#include <string_view>

#include "port/byte_ptr.hpp"

/// Files of the package read through a small table of handles. Every failure gives -1.
namespace kx::mgfs {

inline constexpr int MAX_OPEN_FILE_NUM = 16;
inline constexpr int MAX_FNAME_LEN = 96;
inline constexpr int MGFS_MAX_SECTOR_SIZE = 2048;

/// Frees all handles; false, and nothing happens, when the system is already running.
bool InitFileSystem();
void ExitFileSystem();
/// The first free handle, on the file at that full path.
int Open(std::string_view fullpath, int mode = 0);
int GetSize(int fd);
/// Reads up to `size` bytes to the cursor's position (a null cursor gets a fresh array) and returns their number.
int Read(int fd, BytePtr& ptr, int size);
int Close(int fd);

}  // namespace kx::mgfs
