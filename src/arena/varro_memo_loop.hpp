#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

enum class VarroMemoLoopStatus {
    None = 0,
    LoadAssetBundle = 1,
    WaitLoadAssetBundle = 2,
    Running = 3,
    EndAssetBundle = 4,
    UnloadAssetBundle = 5,
    Exit = 6,
};

/// The arena master's memo as the item's field command sees it: loads the memo's stored object, makes it, waits for
/// its flow to finish, then destroys and unloads it. Stepped once a frame by its owner, which drops it once Update
/// answers true.
class VarroMemoLoop {
public:
    static constexpr std::string_view kLockName = "VarroMemoLoop";
    /// Frames that the memo's flow has to come into being after the object was made.
    static constexpr int kAppearFrames = 2;

    VarroMemoLoop() = default;
    VarroMemoLoop(const VarroMemoLoop&) = delete;
    VarroMemoLoop& operator=(const VarroMemoLoop&) = delete;
    /// Gives back a lock and an object that a loop dropped half-way still holds.
    virtual ~VarroMemoLoop();

    /// Takes the input lock and asks for the memo's object.
    void Begin();
    /// True once, when the memo has closed and its object is unloaded; the input lock is given back by then.
    bool Update();

    /// True for an empty path; false while there is no resource manager.
    virtual bool IsLoaded() const;
    std::string GetFilePath() const;

    VarroMemoLoopStatus Status() const { return currentStatus; }

private:
    void Load();
    void Unload();
    void Create();
    void Destroy();
    void SetNextStatus(VarroMemoLoopStatus next);
    void ChangeNextStatus();
    void Lock();
    void Unlock();
    /// The memo's flow is done with, or never came: the object goes and the loop ends.
    bool FlowEnded();

    VarroMemoLoopStatus currentStatus = VarroMemoLoopStatus::None, oldStatus = VarroMemoLoopStatus::None,
                        nextStatus = VarroMemoLoopStatus::None;
    static constexpr VarroMemoLoopStatus noneStatus = VarroMemoLoopStatus::None;
    Link<engine::Object> createObject;
    bool isCallLoad = false;
    bool locked = false;
    int framesWithoutFlow = 0;
};

}  // namespace kx
