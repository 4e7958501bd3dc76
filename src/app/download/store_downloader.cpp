/*
 * Puts the game's questions about the expansion file and the device's permissions to the engine,
 * and keeps no state of its own. Download calls start the fetch and then read the engine's status
 * afresh each time, so a caller polls them. Permission calls read the device's facts, and the
 * dialogs report back by sending a named message to a named scene object.
 */
#include "app/download/store_downloader.hpp"

#include "engine/host/device.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/scene.hpp"

namespace kx {
namespace {

namespace device = engine::device;
namespace expansion = engine::expansion;

constexpr std::string_view kDevelopmentPackage = "kx.dev";

// Turns the engine's empty path into nullopt, so callers test for a value rather than for an empty
// string.
std::optional<std::string> IfAny(const std::filesystem::path& path) {
    return path.empty() ? std::nullopt : std::optional(path.string());
}

// Shows a dialog with a single button, so which answer came does not matter and the handler
// ignores it. The two names are moved into the handler, which must own them because it may run
// after this call has returned.
void ShowNotice(std::string message, std::string objectName, std::string callback) {
    device::Ask({.title = "KX",
                 .message = std::move(message),
                 .positive = "OK",
                 .onAnswer = [objectName = std::move(objectName), callback = std::move(callback)](device::Answer) {
                     // The object is looked up by name only when the answer comes; if it has gone
                     // by then, nothing is sent.
                     if (const auto target = engine::scene::Find(objectName)) target->Send(callback);
                 }});
}

}  // namespace

bool StoreDownloader::IsUseObb() {
    // Both must hold: the development package goes without the file even when the settings ask for
    // it.
    return expansion::settings().used && expansion::settings().package != kDevelopmentPackage;
}
// Judged by the data path alone: it counts as mounted when that path has ".obb" in it.
bool StoreDownloader::IsMountObb() { return engine::Contains(engine::files::DataPath(), ".obb"); }

std::optional<std::string> StoreDownloader::GetExpansionFilePath() { return IfAny(expansion::Folder()); }
std::optional<std::string> StoreDownloader::GetMainOBBPath() { return IfAny(expansion::PathOf(expansion::File::Main)); }
std::optional<std::string> StoreDownloader::GetPatchOBBPath() {
    return IfAny(expansion::PathOf(expansion::File::Patch));
}

bool StoreDownloader::StartDownload() { return expansion::StartFetch(); }
bool StoreDownloader::IsDownload() { return expansion::status().running; }
std::int64_t StoreDownloader::GetTotal() { return expansion::status().total; }
std::int64_t StoreDownloader::GetProgress() { return expansion::status().fetched; }
bool StoreDownloader::IsEnd() { return expansion::status().ended; }
// The engine's results are numbered like these.
int StoreDownloader::GetResult() { return static_cast<int>(expansion::status().result); }

bool StoreDownloader::MountObb() {
    // On failure the report carries the expansion folder, and the caller learns of it only through
    // the false result.
    if (expansion::Mount()) return true;
    engine::ReportError(expansion::Folder().string(), "the expansion file cannot be mounted");
    return false;
}

bool KX3RuntimePermission::IsPermissionGrantedWriteExternalStorage() { return device::facts().storagePermitted; }
// True once the system will no longer put the question to the player, which leaves the device's
// settings as the way to grant it.
bool KX3RuntimePermission::IsCannotRequestPermissionWriteExternalStorage() {
    return !device::facts().permissionCanBeAsked;
}

// This only shows the notice; closing the game is left to whoever receives the callback.
void KX3RuntimePermission::ShowAppQuitDialog(std::string_view, std::string objectName, std::string callback) {
    ShowNotice("The game needs to write to storage, and will now close.", std::move(objectName), std::move(callback));
}

void KX3RuntimePermission::CheckPermissionGetAccounts() {}
bool KX3RuntimePermission::IsPermissionGrantedGetAccounts() { return device::facts().accountsPermitted; }
// Reads the same flag as the storage question, so both give one answer, while the granted
// permissions are separate facts.
bool KX3RuntimePermission::IsCannotRequestPermissionGetAccounts() { return !device::facts().permissionCanBeAsked; }

void KX3RuntimePermission::ShowCannotUseCloudSaveDialog(std::string_view, std::string objectName,
                                                        std::string callback) {
    ShowNotice("Allow the game to use the device's accounts in its settings, to back your logs up.",
               std::move(objectName), std::move(callback));
}

void KX3RuntimePermission::ShowCannotWriteStorageDialog(std::string_view, std::string objectName,
                                                        std::string callback) {
    ShowNotice("Allow the game to write to storage in the device's settings, then start it again.",
               std::move(objectName), std::move(callback));
}

}  // namespace kx
