#pragma once

#include "event/event.hpp"

namespace kx {

class CCPoly;

/// A villager's script, with what its commands need to know of the villager.
class CVillEvent : public CEvent {
public:
    int unique_id = -1;
    int chara_id = -1;  // the scene character
    int action = 0;
    int talk_cnt = 0;
    int prog_no = 0;
    int code = 0;
    Ref<CCPoly> pPoly;  // the floor under the villager

    /// Forgets the villager. The holder's own scene and request stay.
    void InitVillager() {
        unique_id = chara_id = -1;
        action = talk_cnt = 0;
    }

    using CEvent::Step;
    /// Finished at once while there is no villager.
    bool Step() override { return unique_id < 0 || chara_id < 0 || Step(this); }

    Link<CScene> scene() const { return mScene; }
    void set_scene(Link<CScene> value) { SetScene(std::move(value)); }
};

}  // namespace kx
