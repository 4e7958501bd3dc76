#pragma once

#include "chara/chara_snd.hpp"
#include "port/mg_light.hpp"

namespace kx {

/// A character of a scene. It has lights of its own, which hold while they blend to new ones and for as long as its
/// light attribute is above 9; otherwise it is drawn under the scene's. Colours are in the game's scale.
class CCharacter2 : public CCharaSnd {
public:
    /// The item whose shield model it wears.
    int ShieldId = 0;

    void InitChara(int init) override;
    /// As InitChara, and also clears the talk and preload flags.
    virtual void Initialize(int init);
    int DrawDirect() override;

    /// New lighting under the attribute `no`: at once, or blended in when the attribute is a new one.
    void SetIntcLightCol(int no, const DirLights& lset, Color amb, Color env, bool bInt);
    /// The same, keeping the scene's environment colour.
    void SetIntcLightCol(int no, const DirLights& lset, Color amb, bool bInt);
    /// The length of a blend, in draws.
    void SetLightIntFrame(float frm) { lint_frame = frm; }
    /// The share of the scene's ambient colour in the next draw.
    void SetAmbientBlend(float ratio) { amb_blend = ratio; }
    int GetLightAttrNo() const { return li_attr_no; }
    int GetNowIntLightNo() const { return li_attr_no; }
    void GetNowLight(DirLights& lights) const { lights = now_light; }
    Color GetNowAmbient() const { return now_amb; }
    Color GetNowEnv() const { return now_env_; }

    void SetNpcTalkEnable(int value) { npc_talk_enable = static_cast<uint8_t>(value); }
    int GetNpcTalkEnable() const { return npc_talk_enable; }
    /// Makes events wait with their fade-in until the model is ready.
    void SetPreLoadChrFile(bool flg);
    /// The kind of ground on which a foot came down in the last step, or -1.
    int CheckFootEffect() const { return GetFootSeNo(); }
    /// A node of the engine-side model, or null.
    Link<engine::Object> FindTransform(std::string_view name) const;

private:
    static constexpr float kDefaultBlendDraws = 15.0f;

    void ResetLighting();
    void JumpToTargetLighting();
    void StepLighting();
    void ApplyLighting(mgLightInfo& now_li);

    // Each as its target, as in use, and as its change in one draw.
    Color ambient = engine::kClear, now_amb = kFullLight, int_amb = engine::kClear;
    Color env_ = engine::kClear, now_env_ = kFullLight, int_env_ = engine::kClear;
    DirLights light, now_light, int_light;

    int old_li_attr_no = 0, li_attr_no = 0;
    /// The draws left in the blend.
    int li_int_cnt = 0;
    float lint_frame = kDefaultBlendDraws;
    int amb_chg_cancel_once = 0;
    float amb_blend = 0.0f;
    bool env_color_disable = false;
    uint8_t npc_talk_enable = 0;
};

}  // namespace kx
