/*
 * Owns the memo's asset bundle and prefab instance around the memo flow's lifetime. Begin locks
 * input and requests the bundle; Update, called repeatedly until it returns true, then creates the
 * object, starts its flow, waits for that flow to end, and destroys and unloads in that order. The
 * lock covers loading and teardown, while the running flow handles its own input.
 */
#include "arena/varro_memo_loop.hpp"

#include "arena/varro_memo.hpp"
#include "engine/core/errors.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

using Status = VarroMemoLoopStatus;

std::string ResourcePath(const std::string& path) { return UxResource::ReplacePath(path); }

}  // namespace

// Covers being dropped in any state: the instance goes before the bundle it came from, and a lock
// still held is released. Each step does nothing if its work is already done.
VarroMemoLoop::~VarroMemoLoop() {
    Destroy();
    Unload();
    Unlock();
}

void VarroMemoLoop::Lock() {
    if (locked) return;
    locked = true;
    engine::UICamera::LockInput(kLockName);
}

void VarroMemoLoop::Unlock() {
    if (!locked) return;
    locked = false;
    engine::UICamera::UnlockInput(kLockName);
}

std::string VarroMemoLoop::GetFilePath() const {
    const Link<SubMenuPrefabs> table = SubMenuPrefabs::Instance;
    return table ? table->varroMemoPrefabPath : std::string();
}

bool VarroMemoLoop::IsLoaded() const {
    const std::string path = GetFilePath();
    // With no path there is nothing to wait for, so this reports true. Update then moves on to
    // Running, where FlowEnded gives up after its frame limit.
    if (path.empty()) return true;
    if (!UxResource::Instance) return false;
    return UxResource::Instance->IsLoaded(ResourcePath(path));
}

void VarroMemoLoop::Load() {
    if (!UxResource::Instance || isCallLoad) return;
    const std::string path = GetFilePath();
    // A bundle that is already loaded isn't requested, so isCallLoad stays false and Unload won't
    // release a load this object didn't make.
    if (path.empty() || IsLoaded()) return;
    UxResource::Instance->Load(UxResource::LoadType::AssetBundle, ResourcePath(path));
    isCallLoad = true;
}

void VarroMemoLoop::Unload() {
    if (!UxResource::Instance || !isCallLoad) return;
    const std::string path = GetFilePath();
    if (path.empty()) return;
    UxResource::Instance->Unload(ResourcePath(path));
    isCallLoad = false;
}

void VarroMemoLoop::Create() {
    const Link<SubMenuPrefabs> table = SubMenuPrefabs::Instance;
    const std::string path = GetFilePath();
    if (!table || path.empty() || !UxResource::Instance || !UxResource::Instance->GetPrefabResource(ResourcePath(path)))
        return;
    createObject = GUIUtility::CreatePrefabUI(table->varroMemoRoot.get(), path);
    // The flow is looked up after the prefab exists, as its instance is expected to come with that
    // object.
    if (createObject)
        if (const Link<VarroMemo> flow = VarroMemo::Get()) flow->StartMenu();
}

void VarroMemoLoop::Destroy() {
    if (createObject) createObject->Destroy();
    createObject = nullptr;
}

void VarroMemoLoop::SetNextStatus(VarroMemoLoopStatus next) {
    if (nextStatus != noneStatus) UIDebug::LogWarning("override Next Status: {0} {1}", nextStatus, next);
    nextStatus = next;
}

void VarroMemoLoop::ChangeNextStatus() {
    if (nextStatus == noneStatus) return;
    // Shifts the states along: with Running current and EndAssetBundle pending, old becomes
    // Running, current EndAssetBundle, and pending is cleared.
    oldStatus = std::exchange(currentStatus, std::exchange(nextStatus, noneStatus));
}

void VarroMemoLoop::Begin() {
    Lock();
    Load();
    currentStatus = Status::WaitLoadAssetBundle;
    oldStatus = Status::LoadAssetBundle;
}

// The count covers consecutive frames without a flow and restarts whenever one is seen. Past
// kAppearFrames the memo is reported and treated as ended.
bool VarroMemoLoop::FlowEnded() {
    const Link<VarroMemo> flow = VarroMemo::Get();
    if (flow) {
        framesWithoutFlow = 0;
        return flow->IsStatusExit();
    }
    // A memo whose object holds no flow would keep the tools screen waiting for ever.
    if (++framesWithoutFlow <= kAppearFrames) return false;
    engine::ReportError(GetFilePath().empty() ? std::string("SubMenuPrefabs.varroMemoPrefabPath") : GetFilePath(),
                        "the arena master's memo did not appear");
    return true;
}

bool VarroMemoLoop::Update() {
    switch (currentStatus) {
        case Status::LoadAssetBundle:
            Load();
            SetNextStatus(Status::WaitLoadAssetBundle);
            break;
        case Status::WaitLoadAssetBundle:
            if (UxResource::Instance && !GetFilePath().empty() &&
                UxResource::Instance->IsFailed(ResourcePath(GetFilePath()))) {
                // Reported by the loader: nothing will come, so the memo ends unshown.
                SetNextStatus(Status::UnloadAssetBundle);
            } else if (IsLoaded()) {
                Create();
                // Released after Create, because a flow started there has already taken its own
                // input lock.
                Unlock();
                SetNextStatus(Status::Running);
            }
            break;
        case Status::Running:
            if (FlowEnded()) {
                // Held again through destruction and unloading, until UnloadAssetBundle releases
                // it.
                Lock();
                SetNextStatus(Status::EndAssetBundle);
            }
            break;
        case Status::EndAssetBundle:
            Destroy();
            SetNextStatus(Status::UnloadAssetBundle);
            break;
        case Status::UnloadAssetBundle:
            Unload();
            Unlock();
            SetNextStatus(Status::Exit);
            break;
        case Status::Exit: ChangeNextStatus(); return true;
        default: break;
    }
    ChangeNextStatus();
    return false;
}

}  // namespace kx
