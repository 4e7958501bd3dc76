#pragma once

#include <span>

namespace kx {

class ScriptEventObjectHandleMother;

/// One step of a camera sequence.
struct SEN_CMR_SEQ {};

/// Moves the scene's camera through the timed steps of a cut scene.
class CSceneCmrSeq {
public:
    /// Takes its steps from `pool`, which must outlive it, as must `handles`.
    void Initialize(std::span<SEN_CMR_SEQ> pool);
    void SetEventObjectHandleMother(ScriptEventObjectHandleMother* handles);
    /// One game frame.
    void Play();
    bool CheckEnd() const;
};

/// The handler of one kind of step: 0 goes on to the next step, 1 stays, 2 goes back to the kept step.
using SCRIPT_CAMERAFUNC = int (*)(SEN_CMR_SEQ& step, CSceneCmrSeq& player);

}  // namespace kx
