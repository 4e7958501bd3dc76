#pragma once

#include <span>

namespace kx {

class ScriptEventObjectHandleMother;

/// One step of an object sequence.
struct SEN_OBJ_SEQ {};

/// Moves the object of one handle through the timed steps of a cut scene.
class CSceneObjSeq {
public:
    /// Takes its steps from `pool`, which must outlive it, as must `handles`. Frees the steps of all that share it.
    void Initialize(std::span<SEN_OBJ_SEQ> pool);
    void SetEventObjectHandleMother(ScriptEventObjectHandleMother* handles);
    /// One game frame.
    void Play();
};

/// The handler of one kind of step: 0 goes on to the next step, anything else stays.
using SCRIPT_CHARAFUNC = int (*)(SEN_OBJ_SEQ& step, CSceneObjSeq& player);

}  // namespace kx
