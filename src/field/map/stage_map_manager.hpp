#pragma once

#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

class iStageMap;

/// Builds and updates the engine-side maps; StageMain has the one.
class StageMapManager {
public:
    void Init();
    /// Unloads every map.
    engine::Routine Exit();
    // Each frame: before the loop step, after it, and after all updates.
    void LoadUpdate();
    void PostUpdate();
    void OnLateUpdate();
    void Delete(Ref<iStageMap> map);
};

}  // namespace kx
