/*
 * Builds and splits paths as plain text. Two helpers find where the file name and its extension
 * begin, and the splitting functions cut at those places. Relative names are put behind a root
 * from `PathManager` and the shared current directory; since the parts are joined just as they
 * are, a current directory that is not empty has to end with its own slash.
 */
#include <algorithm>

#include "app/asset/path_manager.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"

namespace kx::file {
namespace {

constexpr size_t npos = std::string_view::npos;

std::string& MutableCurrentDir() { return engine::Immortal<std::string, struct CurrentDirTag>(); }

/// Where the file name begins.
size_t NameStart(std::string_view path) { return path.find_last_of("/\\") + 1; }

/// Where the extension's dot stands, or the path's end.
size_t ExtensionStart(std::string_view path) {
    // A dot inside a folder name does not count: in "a.b/c" the dot is at 1 and the name starts at
    // 4, so the result is the length, 5.
    const size_t dot = path.rfind('.');
    return dot != npos && dot >= NameStart(path) ? dot : path.size();
}

std::string DirectoryOf(std::string_view path) {
    // Without a separator `NameStart` wraps from `npos` to 0, and the `max` keeps the subtraction
    // from wrapping back: "b.c" gives "/", as "/b.c" does, while "a/b.c" gives "a/".
    return std::string(path.substr(0, std::max<size_t>(NameStart(path), 1) - 1)) + '/';
}

}  // namespace

const std::string& CurrentDir() { return MutableCurrentDir(); }

void SetCurrentDir(std::string_view dir) { MutableCurrentDir() = dir; }

void ChangeDir(std::string_view dir) { SetCurrentDir(dir.substr(dir.starts_with('/') ? 1 : 0)); }

std::string GetDevStr() { return PathManager::GetDataCommonPath(); }

std::string GetDevStrAsset() { return PathManager::GetDataStandAlonePath(); }

std::string GetDevFullPath(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find(':') != npos) return std::string(name);
    return (GetDevStr() + CurrentDir()).append(name);
}

std::string GetDevAssetPath(std::string_view name) {
    std::string path = GetDevStrAsset() + CurrentDir();
    if (name.ends_with(".mwv")) return path.append(name);  // sound streams are no bundles
    return path.append(name.substr(0, ExtensionStart(name))).append(".stage3d");
}

void DivPathName(std::string_view path, std::string& dir, std::string& name) {
    std::string directory = DirectoryOf(path);  // `path` may be a view of an output
    name = GetFileName(path);
    dir = std::move(directory);
}

void DivPathNameExt(std::string_view path, std::string& dir, std::string& name, std::string& ext) {
    DivPathName(path, dir, name);
    // Taken from `name`, because `path` may have been overwritten by now.
    ext = GetExt(name);
}

std::string GetFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string GetExt(std::string_view path) {
    // Without a dot the start would be one past the length, where `substr` throws, hence the
    // `min`.
    return std::string(path.substr(std::min(ExtensionStart(path) + 1, path.size())));
}

std::string GetBaseName(std::string_view path) { return GetFileName(path.substr(0, ExtensionStart(path))); }

std::optional<std::string> ReplaceFilename(std::string_view path, std::string_view name) {
    if (path.empty()) return std::nullopt;
    return DirectoryOf(path).append(name);
}

std::optional<std::string> FullpathToDatapath(std::string_view fullpath) {
    const std::string folder = GetDevStr();
    const size_t at = fullpath.find(folder);
    if (at == npos) return std::nullopt;
    return std::string(fullpath.substr(at + folder.size()));
}

std::string conv_path(std::string_view path) {
    std::string converted(path);
    std::ranges::replace(converted, '\\', '/');
    return converted;
}

std::string ConvStr(std::string_view text) { return engine::ToLowerAscii(text); }

}  // namespace kx::file
