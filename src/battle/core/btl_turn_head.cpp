/*
 * Runs one character's head controller: StepHead does nothing until SetOwnID has given an id of 0
 * or more, even if SetTarget has already switched the turning on.
 */
#include "battle/core/btl_turn_head.hpp"

namespace kx {

void CBtlTurnHead::Initialize() {
    turn_head.Initialize();
    turn_head.SetNoticeNullName("notice");
    own_id = default_target_id = -1;
}

void CBtlTurnHead::SetTarget(int scene_id) {
    turn_head.target_id = scene_id;
    if (scene_id < 0) {
        turn_head.SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
        return;
    }
    turn_head.SetAutoMode(CTurnHead::CTURN_TYPE::AUTO);
    turn_head.look_state = CTurnHead::CTURN::IN;
}

void CBtlTurnHead::StepHead(CScene& scene) {
    if (own_id >= 0) turn_head.Step(scene);
}

}  // namespace kx
