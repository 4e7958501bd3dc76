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
    void SetShadowModelEnable(bool on);

    /// In game frames.
    void StepMotion(float step);
    void SetStep(float step);
    void SetChangeStep(float step);
    void TexAnimeOn(std::string_view name);
    void TexAnimeOff(std::string_view name);
    void TexAnimeAllOff();
    void SetCharaAlpha(float alpha);
    float GetCharaAlpha() const;
    void SetScnType(SCN_TYPE type);
    /// 1 and the world position of entry object 0 or 1; without it, 0 and the character's own position.
    int GetEntryObjectPos(int index, Vec3& position);

    /// The engine-side model, if one was built.
    Link<StageCharacter> stageCharacter;
};

}  // namespace kx
