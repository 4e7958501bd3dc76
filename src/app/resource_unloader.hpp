#pragma once

#include "engine/asset/asset.hpp"

// When memory is given back. Assets and records are counted and go with their last holder, so what is left here is the
// pacing, which callers wait on.
namespace kx {

/// Asks for a full collection only when the collector has run since the last one. There is no collector, so it never
/// has.
class GarbageCollectManager {
public:
    static constexpr int GENERATION_NUM = 1;

    void Initialize() {}
    void Main() {}
    static constexpr bool IsExecGC() { return false; }
    static void SaveCountGeneration() {}
    static void CollectDirect() {}
};

/// Unloads what nothing refers to, never twice at a time. An unload is over at the next frame's Exec.
namespace ResourceUnloader {

/// False while an unload is running.
bool CallDirect();
/// Has the next Exec start one.
void CallRequest();
/// Once a frame.
void Exec();
bool IsActive();
/// Counts this frame towards the 60 seconds after which an unload is requested.
void UpdateTimer();

/// Lets go of one asset now.
template <std::derived_from<engine::Asset> T>
void Call(engine::Ref<T>& asset) {
    asset = nullptr;
}

}  // namespace ResourceUnloader
}  // namespace kx
