#pragma once

#include "port/frame/mg_model.hpp"
#include "port/frame/object_draw_flag.hpp"

namespace kx {

/// A model that is drawn: the base of every character.
class CModelObject : public mgCModel, public EnableSwitch, public DrawFlagOwner {
public:
    void InitModelObject();
    virtual void InitObject() { InitModelObject(); }
    /// `dest` keeps its own draw-off bits.
    void Copy(CModelObject& dest) const;

    void ResetAlphaFade() { DrawFlag.ResetAlphaFade(EnableFlag); }
    virtual float GetFadeAlpha() { return DrawFlag.GetFadeAlpha(); }
    virtual float GetFadeAlpha_pm() { return DrawFlag.GetFadeAlpha_pm(); }
    /// The distance from the camera, measured through the reference frame; 0 while clipping is off.
    virtual float GetClipDist();

    /// Looks at neither the distance nor the enabled flag.
    virtual bool PreDraw() { return DrawFlag.AllFlagCheck(); }
    virtual bool CheckDraw() { return CheckDraw(GetClipDist()); }
    bool CheckDraw(float distance) const { return EnableFlag && DrawFlag.AllFlagCheck(distance); }
    /// The same without regard to a fade.
    bool CheckDrawFlag(float distance) const {
        return EnableFlag && DrawFlag.DrawCheck() && DrawFlag.CheckDistClip(distance);
    }

    /// Clips, fades, and brings the engine side into step.
    virtual void DrawStep(float step);
    virtual int DrawDirect() { return 0; }
    virtual int Draw() { return 0; }

protected:
    /// The end of `DrawStep`: a character runs `StageCharacter::DrawStep` of its engine-side model here.
    virtual void StageDrawStep() {}
};

}  // namespace kx
