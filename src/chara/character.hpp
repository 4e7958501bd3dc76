#pragma once

#include "chara/motion_object.hpp"
#include "event/scene_status.hpp"

namespace kx {

class StageCharacter;

/// A character built from a character pack.
class CCharacter : public CMotionObject {
public:
    virtual void InitChara(int mode);
    /// Releases everything that it loaded.
    virtual void DeleteChara();
    virtual void Step(float rate);
    void SetScnType(SCN_TYPE type);
    void SetShadowModelEnable(bool on);

    /// The engine-side model, if one was built.
    Link<StageCharacter> stageCharacter;
};

}  // namespace kx
