#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

/// Fetches and mounts the expansion file, which holds the data that is not in the package.
namespace StoreDownloader {

enum : int {
    RESULT_SUCCESS = 0,
    RESULT_FAILED_DOWNLOAD = 1,
    RESULT_FAILED_CONNECTION = 2,
    RESULT_FAILED_SDCARD_FULL = 3,
    RESULT_FAILED_SDCARD_MOUNT = 4,
    RESULT_FAILED_SDCARD_WRITE = 5,
    RESULT_FAILED_MEMORY_FULL = 6,
};

/// Never in the development package.
bool IsUseObb();
bool IsMountObb();

/// Nothing without external storage, or for a file that is not there.
std::optional<std::string> GetExpansionFilePath();
std::optional<std::string> GetMainOBBPath();
std::optional<std::string> GetPatchOBBPath();

/// Whether a download was started.
bool StartDownload();
bool IsDownload();
/// In bytes.
std::int64_t GetTotal();
std::int64_t GetProgress();
bool IsEnd();
int GetResult();
/// False, with a report, if the file cannot be mounted.
bool MountObb();

}  // namespace StoreDownloader

/// The device's permission to write external storage.
namespace KX3RuntimePermission {

inline void Init() {}
inline void CheckPermissionWriteExternalStorage() {}
bool IsPermissionGrantedWriteExternalStorage();
bool IsCannotRequestPermissionWriteExternalStorage();

/// Native dialogs. However they are answered, the object of that name gets the message `callback`.
void ShowAppQuitDialog(std::string_view language, std::string objectName, std::string callback);
void ShowCannotWriteStorageDialog(std::string_view language, std::string objectName, std::string callback);

// The permission to read the device's accounts, which the cloud backup needs.
void CheckPermissionGetAccounts();
bool IsPermissionGrantedGetAccounts();
bool IsCannotRequestPermissionGetAccounts();
void ShowCannotUseCloudSaveDialog(std::string_view language, std::string objectName, std::string callback);

}  // namespace KX3RuntimePermission
}  // namespace kx
