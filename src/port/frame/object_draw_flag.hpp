#pragma once

#include <cstdint>

namespace kx {

enum class FADE_SP_TYPE { FADE_SP_DEF = 0, FADE_SP_FAST = 1, FADE_SP_SLOW = 2, FADE_SP_END = 3 };

namespace xobject {

/// The draw-off bits of distance clipping and of the time of day; all others belong to the callers.
inline constexpr uint32_t CLIP_DRAW_OFF = 0x8000'0000;
inline constexpr uint32_t TIME_DRAW_OFF = 0x4000'0000;

/// The alpha that a fade moves in one unit of step; 1, an instant fade, for an unknown type.
void GetFadeSpeedRate(FADE_SP_TYPE type, float& stepIn, float& stepOut);

}  // namespace xobject

/// Whether something is drawn: draw-off bits, clipping by distance, and a fade that softens a change of either.
/// While a fade runs, the object is drawn as long as its alpha is not 0, whatever the bits say.
struct CObjectDrawFlag {
    static constexpr int DCLIP_CENTER = 0;
    static constexpr int DCLIP_BOX = 1;

    /// Off while any bit is set.
    uint32_t DrawOff = 0;
    bool DistClipFlag = false;
    int DistClipType = DCLIP_CENTER;
    /// Only a distance above 0 clips.
    float FarClipDist = 0.0f;
    float NearClipDist = 0.0f;
    /// A fade is running: toward 1 while `DrawOff` is 0, else toward 0.
    bool AlphaFadeFlag = false;
    /// 0 to 1; -1 lets the next step begin from the far end.
    float AlphaFadeCnt = 0.0f;
    float AlphaFadeStepOn = 0.0f;
    float AlphaFadeStepOff = 0.0f;

    void InitDrawFlag();
    /// Everything but `DrawOff`.
    void CopyFrom(const CObjectDrawFlag& source);

    void SetDrawOffFlag(uint32_t bits) { DrawOff |= bits; }
    void ResetDrawOffFlag(uint32_t bits) { DrawOff &= ~bits; }
    uint32_t GetDrawOffFlag() const { return DrawOff; }
    bool DrawCheck() const { return DrawOff == 0; }

    /// True when the distance is not clipped.
    bool CheckDistClip(float distance) const;
    /// The same, noted in `CLIP_DRAW_OFF`.
    bool DistClip(float distance);
    bool AllFlagCheck() const { return AlphaFadeFlag ? AlphaFadeCnt != 0.0f : DrawCheck(); }
    bool AllFlagCheck(float distance) const { return AllFlagCheck() && (AlphaFadeFlag || CheckDistClip(distance)); }

    void SetFadeSpeed(FADE_SP_TYPE type) { xobject::GetFadeSpeedRate(type, AlphaFadeStepOn, AlphaFadeStepOff); }
    void ResetAlphaFade(bool enabled) { AlphaFadeCnt = enabled ? -1.0f : 0.0f; }
    /// True when the fade ended in this step.
    bool FadeStep(float step);
    /// Clips, and then fades when `step` is above 0.
    void DrawStep(float distance, float step);
    /// 1 when no fade runs.
    float GetFadeAlpha() const { return HasFadeAlpha() ? AlphaFadeCnt : 1.0f; }
    /// When no fade runs, 0 or 1 by where the last one ended.
    float GetFadeAlpha_pm() const { return HasFadeAlpha() ? AlphaFadeCnt : AlphaFadeCnt > 0.0f ? 1.0f : 0.0f; }

private:
    bool HasFadeAlpha() const { return AlphaFadeFlag && AlphaFadeCnt >= 0.0f; }
};

/// The part of their interface that object frames and model objects share: short ways to their draw flags.
class DrawFlagOwner {
public:
    CObjectDrawFlag DrawFlag;

    CObjectDrawFlag& GetDrawFlag() { return DrawFlag; }
    const CObjectDrawFlag& GetDrawFlag() const { return DrawFlag; }
    /// Keeps the object's own draw-off bits.
    void SetDrawFlag(const CObjectDrawFlag& flags) { DrawFlag.CopyFrom(flags); }
    void SetDrawOffFlag(uint32_t bits) { DrawFlag.SetDrawOffFlag(bits); }
    void ResetDrawOffFlag(uint32_t bits) { DrawFlag.ResetDrawOffFlag(bits); }
    uint32_t GetDrawOffFlag() const { return DrawFlag.DrawOff; }
    bool GetFadeFlag() const { return DrawFlag.AlphaFadeFlag; }
    void SetFadeFlag(bool flag) { DrawFlag.AlphaFadeFlag = flag; }
    void SetFadeInStep(float step) { DrawFlag.AlphaFadeStepOn = step; }
    void SetFadeOutStep(float step) { DrawFlag.AlphaFadeStepOff = step; }
    bool GetDistClipFlag() const { return DrawFlag.DistClipFlag; }
    void SetDistClipFlag(bool flag) { DrawFlag.DistClipFlag = flag; }
    float GetNearDist() const { return DrawFlag.NearClipDist; }
    void SetNearDist(float distance) { DrawFlag.NearClipDist = distance; }
    float GetFarDist() const { return DrawFlag.FarClipDist; }
    void SetFarDist(float distance) { DrawFlag.FarClipDist = distance; }
};

/// The switch that shows or hides a whole object.
struct EnableSwitch {
    bool EnableFlag = false;

    void Enable() { EnableFlag = true; }
    void Disable() { EnableFlag = false; }
    void SetEnable(bool flag) { EnableFlag = flag; }
    void Show(bool flag) { EnableFlag = flag; }
    bool IsEnable() const { return EnableFlag; }
};

}  // namespace kx
