/*
 * Keeps a character's own directional, ambient and environment light and blends it, draw by draw,
 * toward the target that SetIntcLightCol sets. DrawDirect takes one step of the blend, then draws
 * the character under either these lights or the scene's. The blend is counted in draws, so it
 * advances only when the character is drawn.
 */
#include "chara/character2.hpp"

#include "chara/stage_character.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

/// Under the attributes up to this one, the scene's lights hold again once a blend has ended.
constexpr int kLastSceneLitAttribute = 9;

Color StepToward(Color from, Color to, float draws) { return Color::FromVector((to.vector() - from.vector()) / draws); }

void Add(Color& color, Color step) { color = Color::FromVector(color.vector() + step.vector()); }

}  // namespace

void CCharacter2::InitChara(int init) {
    mglib::mgGetLight(now_light);
    amb_blend = 0.0f;
    ResetLighting();
    CCharaSnd::InitChara(init);
}

void CCharacter2::Initialize(int init) {
    npc_talk_enable = 0;
    PreLoadChrFile = false;
    ResetLighting();
    CCharaSnd::InitChara(init);
}

void CCharacter2::ResetLighting() {
    // A count of 0 makes StepLighting adopt the target at once, so no blend outlives a reset.
    old_li_attr_no = li_attr_no = li_int_cnt = 0;
    now_amb = now_env_ = kFullLight;
    int_amb = int_env_ = engine::kClear;
    lint_frame = kDefaultBlendDraws;
    amb_chg_cancel_once = 0;
    env_color_disable = false;
    // NaN marks that no lighting is in use yet. The next SetIntcLightCol then starts from its own
    // target, since steps computed from NaN would never reach it.
    now_light.front().NaN();
}

void CCharacter2::SetIntcLightCol(int no, const DirLights& lset, Color amb, bool bInt) {
    SetIntcLightCol(no, lset, amb, kFullLight, bInt);
    // Set after the call, because the full overload clears the flag.
    env_color_disable = true;
}

void CCharacter2::SetIntcLightCol(int no, const DirLights& lset, Color amb, Color env, bool bInt) {
    light = lset;
    ambient = amb;
    env_ = env;
    li_attr_no = no;
    env_color_disable = false;
    if (now_light.front().isNaN()) now_light = lset;
    if (!bInt) return JumpToTargetLighting();
    // Repeating the attribute of the running blend does not restart it. Changed colours are then
    // taken over when the count runs out.
    if (std::exchange(old_li_attr_no, no) == no) return;

    for (int i = 0; i < MG_DIRLIGHT_NUM; ++i) {
        int_light[i] = {(light[i].dir - now_light[i].dir) / lint_frame,
                        StepToward(now_light[i].color, light[i].color, lint_frame)};
    }
    int_amb = StepToward(now_amb, ambient, lint_frame);
    int_env_ = StepToward(now_env_, env_, lint_frame);
    int_amb.a = int_env_.a = 0.0f;
    li_int_cnt = engine::ToInt(lint_frame);
}

void CCharacter2::JumpToTargetLighting() {
    li_int_cnt = 0;
    now_light = light;
    now_amb = ambient;
    now_env_ = env_;
}

void CCharacter2::StepLighting() {
    if (li_int_cnt < 1) return JumpToTargetLighting();
    for (int i = 0; i < MG_DIRLIGHT_NUM; ++i) {
        now_light[i].dir += int_light[i].dir;
        Add(now_light[i].color, int_light[i].color);
    }
    Add(now_amb, int_amb);
    Add(now_env_, int_env_);
    --li_int_cnt;
}

void CCharacter2::ApplyLighting(mgLightInfo& now_li) {
    now_li.SetDirLight(now_light);
    if (!env_color_disable) now_li.SetEnvColor(now_env_);
    // A ratio of 0 gives the character's own ambient, 1 the one already in now_li.
    if (amb_chg_cancel_once <= 0) now_li.SetAmbient(engine::Lerp(now_amb, now_li.GetAmbient(), amb_blend));
}

int CCharacter2::DrawDirect() {
    static const auto now_li = MakeRef<mgLightInfo>();
    mgCDrawManager& draw = mglib::mgGetDrawManager();
    const Ref<mgLightInfo> previous = draw.PushLightInfo(now_li, true);
    StepLighting();
    // With 15 draws, the first 14 use blended lights. The 15th brings the count to 0, and an
    // attribute of 9 or less leaves now_li untouched again.
    if (li_int_cnt > 0 || li_attr_no > kLastSceneLitAttribute) ApplyLighting(*now_li);
    CCharacter::DrawDirect();
    amb_chg_cancel_once = std::max(amb_chg_cancel_once - 1, 0);
    amb_blend = 0.0f;
    draw.PopLightInfo(previous);
    return 0;
}

void CCharacter2::SetPreLoadChrFile(bool flg) {
    PreLoadChrFile = flg;
    if (flg) IsReserveLoadChrFile = true;
}

Link<engine::Object> CCharacter2::FindTransform(std::string_view name) const {
    return stageCharacter ? Utility::FindTransform(&stageCharacter->object(), name) : nullptr;
}

}  // namespace kx
