#pragma once

#include "field/chara/turn_head.hpp"

namespace kx {

class CScene;

/// The head turning of one battle character: whose head it is and whom it looks at by default.
class CBtlTurnHead {
public:
    CTurnHead turn_head;
    /// Scene ids; -1 for none.
    int own_id = -1;
    int default_target_id = -1;

    /// The controller's set-up, with "notice" as the node that marks where the head looks; no owner, no target.
    void Initialize();
    void SetOwnID(int scene_id) { own_id = scene_id; }
    /// A negative id stops the head turning; any other starts turning towards that character.
    void SetTarget(int scene_id);
    void SetDefTargetID(int scene_id) { default_target_id = scene_id; }
    void ResetDefTargetID() { default_target_id = -1; }
    /// One frame of turning, once the head has an owner.
    void StepHead(CScene& scene);
};

}  // namespace kx
