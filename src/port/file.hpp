#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"

/// Data files, named relative to the data folder and a current directory, and read whole within the call.
/// An empty file counts as missing, and so does any name that leads out of the package.
/// The module goes on in pack_file.hpp (packs), file_cache.hpp (the cache) and file_request.hpp (request slots).
namespace kx::file {

inline constexpr std::string_view TopDir = "";

/// The prefix between the data folder and every relative name, such as "btl/".
const std::string& CurrentDir();
/// The resolved path of the latest load or open.
std::string& return_filepath();

/// Without an argument, back to the data folder itself.
void SetCurrentDir(std::string_view dir = {});
/// The same, without one leading '/'.
void ChangeDir(std::string_view dir = {});
/// The data folder, and the folder of the asset bundles.
std::string GetDevStr();
std::string GetDevStrAsset();
/// Data folder + current directory + name. An empty name, or one with a ':' or a leading '/', is returned as it is.
std::string GetDevFullPath(std::string_view name);
/// The full path of the asset bundle that goes with a data name.
std::string GetDevAssetPath(std::string_view name);

/// Loads a file, from the cache when it holds that exact name. The bytes are copied to the cursor's position; a file
/// that does not fit there is reported with its path and not read. A null cursor gets a fresh array. On failure the
/// cursor stays, with size 0.
bool LoadFile2(std::string_view name, BytePtr& ptr, int& size);
/// The same, also setting the cursor's path and size.
bool LoadFile2(std::string_view name, FileBytePtr& ptr);
bool LoadFile2(std::string_view name, FileBytePtr& ptr, int& size);
/// The same into a fresh array; the null cursor when the file is missing.
FileBytePtr LoadFile2(std::string_view name);
/// Past the cache; starts loading the bundles that the file's setting list names.
bool LoadFileLocal(std::string_view name, BytePtr& ptr, int& size);
/// Past the cache and the setting lists.
bool loadFileSync(std::string_view name, BytePtr& ptr, int& size);
/// Starts loading the bundles of the setting list beside `fullpath`. False when there is no such list.
bool loadAssetBundleAsync(std::string_view fullpath, bool preload);
/// Reports a file that the game needs and could not load, under its full path: "it is missing or empty; " and what the
/// game does without it. One that was there and refused, such as one too large for its reader, has been reported by
/// the read, and is not again.
void ReportNotLoaded(std::string_view name, std::string_view without);
/// What the file system tells of the file's size, without reading it: 0 for a missing file or one that is no regular
/// file, and 0, reported under its path, for one larger than a whole read takes.
int GetFileSize(std::string_view name);

/// A file of the package by its full path; nothing when it is missing.
std::optional<ByteArray> ReadAllBytes(std::string_view fullpath);
/// The same as UTF-8 text, without a byte-order mark.
std::optional<std::string> ReadAllText(std::string_view fullpath);
/// As ReadAllText, for a file that may hold at most `most` bytes: a larger one is reported under its path with that
/// bound and not read.
std::optional<std::string> ReadAllText(std::string_view fullpath, std::uint64_t most);
/// Creates or replaces a file of the persistent folder.
bool WriteFile(std::string_view path, const BytePtr& ptr, int count);
inline void LoadLogOut(std::string_view /*function*/, std::string_view /*pack*/, std::string_view /*file*/) {}

// Access by handle; see mgfs.hpp.
int OpenFile(std::string_view name, int mode = 0);
int GetFileSize(int fd);
int ReadFile(int fd, BytePtr& ptr, int size);
int CloseFile(int fd);

/// `dir` ends in '/', and is "/" for a path without a directory.
void DivPathName(std::string_view path, std::string& dir, std::string& name);
/// `name` is the whole file name, and `ext` its extension without the dot.
void DivPathNameExt(std::string_view path, std::string& dir, std::string& name, std::string& ext);
/// What follows the last '/'.
std::string GetFileName(std::string_view path);
/// What follows the last '.' of the file name; empty without one.
std::string GetExt(std::string_view path);
/// The file name without directory and extension.
std::string GetBaseName(std::string_view path);
/// `name` in the directory of `path`; nothing for an empty path.
std::optional<std::string> ReplaceFilename(std::string_view path, std::string_view name);
/// What follows the data folder; nothing when the path does not hold it.
std::optional<std::string> FullpathToDatapath(std::string_view fullpath);
/// Turns every '\' into '/'.
std::string conv_path(std::string_view path);
/// Lower case.
std::string ConvStr(std::string_view text);

}  // namespace kx::file
