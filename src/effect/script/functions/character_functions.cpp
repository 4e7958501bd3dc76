// The script's own character and its copy slots.
#include "chara/character2.hpp"
#include "effect/script/functions/function_set.hpp"

namespace kx::eff_escript {
namespace {

// SetShow sets and clears this same bit in the draw-off flags. The two must match, or a character
// hidden by a script would not come back.
constexpr std::uint32_t kHiddenByScript = 1;

// Fits a function that wants a character to the form of a script call, here with the character of
// the running script. Without one the call fails before an argument is read or a variable written.
template <auto Function>
bool Own(ScriptCall& call) {
    if (!now_script->chara) return false;
    Function(call, *now_script->chara);
    return true;
}

/// The first argument is the slot.
template <auto Function>
bool Copy(ScriptCall& call) {
    // Reading the slot moves the call on by one, so Function finds its own arguments next, just as
    // it does under Own. A slot that is out of range or empty makes the call fail.
    const int slot = call.Int();
    if (!engine::HasIndex(now_script->c_chr, slot) || !now_script->c_chr[slot]) return false;
    Function(call, *now_script->c_chr[slot]);
    return true;
}

void SetFadeSteps(CCharacter2& chara, float step) {
    chara.SetFadeInStep(step);
    chara.SetFadeOutStep(step);
}

// Takes a show flag, an optional fade flag and an optional fade step. (0, 1, 0.1) hides with a
// fade of step 0.1. (1) shows without a fade: the running fade is reset and both steps go to 1.
// With a fade but no third argument the steps stay as they are.
void SetShow(ScriptCall& call, CCharacter2& chara) {
    const bool show = call.Int() != 0;
    chara.SetEnable(show);
    const bool fade = call.ReadOr(0) != 0;
    // Tests the full number of arguments, so that a script that passes only the show flag does not
    // change the fade flag.
    if (call.argc > 1) chara.SetFadeFlag(fade);
    if (show) {
        chara.ResetDrawOffFlag(kHiddenByScript);
    } else {
        chara.SetDrawOffFlag(kHiddenByScript);
    }
    if (!fade) {
        chara.ResetAlphaFade();
        SetFadeSteps(chara, 1.0f);
    } else if (call.Has()) {
        SetFadeSteps(chara, call.Float());
    }
}

/// Always "hidden".
void GetShow(ScriptCall& call, CCharacter2&) { call.Write(0); }

void SetPos(ScriptCall& call, CCharacter2& chara) { chara.SetPosition(call.Vector()); }
void GetPos(ScriptCall& call, CCharacter2& chara) { call.Write(chara.GetPosition()); }
void AddPos(ScriptCall& call, CCharacter2& chara) { chara.SetPosition(chara.GetPosition() + call.Vector()); }
// Sets the angles as given, for the copy slots. For the script's own character CHR_SET_ROT uses
// Turn instead.
void SetRot(ScriptCall& call, CCharacter2& chara) { chara.SetRotation(call.Vector()); }
void GetRot(ScriptCall& call, CCharacter2& chara) { call.Write(chara.GetRotation()); }
// Wrapping the sum keeps the angles from growing when a script adds a rotation again and again.
void AddRot(ScriptCall& call, CCharacter2& chara) { chara.SetRotation(Wrapped(chara.GetRotation() + call.Vector())); }
void SetScale(ScriptCall& call, CCharacter2& chara) { chara.SetScale(call.Vector()); }
void GetScale(ScriptCall& call, CCharacter2& chara) { call.Write(chara.GetScale()); }
void AddScale(ScriptCall& call, CCharacter2& chara) { chara.SetScale(chara.GetScale() + call.Vector()); }
// Reads the vector and drops it: CHR_ADD_SCALE succeeds but leaves the character's scale alone,
// while CHR_ADD_SCALE2 does add to a copy's scale.
void IgnoreVector(ScriptCall& call, CCharacter2&) { call.Vector(); }

/// Turns the short way, by the whole angle over the optional divisor.
void Turn(ScriptCall& call, CCharacter2& chara) {
    const Vec3 target = call.Vector(), now = chara.GetRotation();
    const int divisor = call.ReadOr(1);
    // The difference is wrapped before it is divided, which gives the short way. From 3.0 to -3.0
    // it is -6.0, wrapped to about 0.283; with a divisor of 4 the new angle is about 3.071. A
    // divisor of 0 counts as 1.
    chara.SetRotation(Wrapped(now + Wrapped(target - now) / static_cast<float>(divisor != 0 ? divisor : 1)));
}

void SetMotion(ScriptCall& call, CCharacter2& chara) {
    const std::string& name = call.String();
    // The step comes before the mode in the arguments, so it is read first, yet it is applied
    // after SetMotion. A script that wants a mode but no step of its own passes a negative step.
    const float step = call.ReadOr(-1.0f);
    chara.SetMotion(name, call.ReadOr(MTN::PLAY));
    if (step >= 0.0f) chara.SetStep(step);
}

void SetMotionStep(ScriptCall& call, CCharacter2& chara) { chara.SetStep(call.Float()); }
void GetMotionWait(ScriptCall& call, CCharacter2& chara) { call.Write(chara.GetNowFrameWait()); }
void CheckMotionEnd(ScriptCall& call, CCharacter2& chara) { call.Write(chara.CheckMotionEnd()); }
void GetDirection(ScriptCall& call, CCharacter2& chara) { call.Write(DirectionOf(chara.GetRotation())); }

// Reads the point to look at, then writes into what is left: one variable gets the yaw, three get
// the whole rotation. Hence the counts 4 and 6 in the table.
void GetRotationToward(ScriptCall& call, CCharacter2& chara) {
    WriteRotation(call, RotationToward(call.Vector() - chara.GetPosition()));
}

// Needs no Own around it, since FindFrame copes with a missing character. On failure the variables
// are not written.
bool _CHR_GET_FRAME_POS(ScriptCall& call) {
    const Ref<mgCFrame> frame = FindFrame(now_script->chara, call.String());
    if (frame) call.Write(frame->GetWorldPosition0());
    return frame != nullptr;
}

// The counts include the variables for results, and for Copy also the slot: CHR_SET_MOTION needs
// one argument, CHR_SET_MOTION2 two.
constexpr FUNCCONVTABLE kFunctions[] = {
    KX_EFFECT_AT_LEAST(CHR_SET_SHOW, Own<SetShow>, 1),
    KX_EFFECT_COUNTS(CHR_GET_SHOW, Own<GetShow>, 1, 2),
    KX_EFFECT_AT_LEAST(CHR_SET_POS, Own<SetPos>, 3),
    KX_EFFECT_COUNTS(CHR_GET_POS, Own<GetPos>, 3),
    KX_EFFECT_AT_LEAST(CHR_SET_ROT, Own<Turn>, 3),
    KX_EFFECT_COUNTS(CHR_GET_ROT, Own<GetRot>, 3),
    KX_EFFECT_AT_LEAST(CHR_SET_SCALE, Own<SetScale>, 3),
    KX_EFFECT_COUNTS(CHR_GET_SCALE, Own<GetScale>, 3),
    KX_EFFECT_AT_LEAST(CHR_SET_MOTION, Own<SetMotion>, 1),
    KX_EFFECT_AT_LEAST(CHR_SET_MOT_STEP, Own<SetMotionStep>, 1),
    KX_EFFECT_COUNTS(CHR_GET_DIR_VECTOR, Own<GetDirection>, 3),
    KX_EFFECT_COUNTS(CHR_GET_REF_ROT, Own<GetRotationToward>, 4, 6),
    KX_EFFECT_AT_LEAST(CHR_ADD_POS, Own<AddPos>, 3),
    KX_EFFECT_AT_LEAST(CHR_ADD_ROT, Own<AddRot>, 3),
    KX_EFFECT_AT_LEAST(CHR_ADD_SCALE, Own<IgnoreVector>, 3),
    KX_EFFECT_FAILING(CHR_COPY_CHARA),
    KX_EFFECT_AT_LEAST(CHR_SET_POS2, Copy<SetPos>, 4),
    KX_EFFECT_AT_LEAST(CHR_SET_ROT2, Copy<SetRot>, 4),
    KX_EFFECT_AT_LEAST(CHR_SET_SCALE2, Copy<SetScale>, 4),
    KX_EFFECT_AT_LEAST(CHR_SET_MOTION2, Copy<SetMotion>, 2),
    KX_EFFECT_AT_LEAST(CHR_ADD_POS2, Copy<AddPos>, 4),
    KX_EFFECT_AT_LEAST(CHR_ADD_ROT2, Copy<AddRot>, 4),
    KX_EFFECT_AT_LEAST(CHR_ADD_SCALE2, Copy<AddScale>, 4),
    KX_EFFECT_COUNTS(CHR_GET_MOT_WAIT, Own<GetMotionWait>, 1),
    KX_EFFECT_INERT(CHR_SET_SHOW2),
    KX_EFFECT_COUNTS(CHR_GET_FRAME_POS, _CHR_GET_FRAME_POS, 4),
    KX_EFFECT_INERT(CHR_SET_LIGHT_COLOR),
    KX_EFFECT_INERT(CHR_SET_FRAME_SHOW),
    KX_EFFECT_COUNTS(CHR_CHK_MOT_END, Own<CheckMotionEnd>, 1),
};

}  // namespace

// Works on any character, not just the script's own; the scene functions use it for characters
// found by id.
Ref<mgCFrame> FindFrame(const Ref<CCharacter2>& chara, std::string_view name) {
    const Ref<mgCFrame> top = chara ? chara->GetTopFrame() : nullptr;
    return top ? top->SearchFrame(name) : nullptr;
}

FunctionSet CharacterFunctions() { return kFunctions; }

}  // namespace kx::eff_escript
