// Questions about the scene's characters, collision and camera, and sounds.
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/script/functions/function_set.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::eff_escript {
namespace {

// The distances used for volume and pan when a sound is played at a point.
constexpr float kSoundNear = 160.0f, kSoundFar = 1200.0f;

// Null without a scene, as is ActiveCamera, so that the functions built on them fail instead of
// using a scene that is not there.
Ref<CCharacter2> SceneCharacter(int id) { return now_scene ? now_scene->GetCharacter(id) : nullptr; }
Ref<CCameraControl> ActiveCamera() { return now_scene ? now_scene->GetActiveCamera() : nullptr; }

/// The first argument is the character's id.
template <auto Function>
bool OfCharacter(ScriptCall& call) {
    // Reading the id moves the call on, so Function starts at the argument after it.
    const Ref<CCharacter2> chara = SceneCharacter(call.Int());
    return chara && Function(call, *chara);
}

bool GetPos(ScriptCall& call, CCharacter2& chara) {
    call.Write(chara.GetPosition());
    return true;
}

bool GetRot(ScriptCall& call, CCharacter2& chara) {
    WriteRotation(call, chara.GetRotation());
    return true;
}

template <bool OnlyCentreAndFoot>
bool GetEntryPos(ScriptCall& call, CCharacter2& chara) {
    const int entry = call.Int();
    // SCN_GET_ENTRY_OBJ_POS accepts only entries 0 and 1; SCN_GET_CHR_ENTOBJ_POS passes any entry
    // on to the character.
    if (OnlyCentreAndFoot && entry != 0 && entry != 1) return false;
    Vec3 position;
    chara.GetEntryObjectPos(entry, position);
    call.Write(position);
    return true;
}

/// The first arguments are a character's id and a frame's name.
template <Vec3 (*Query)(mgCFrame&)>
bool OfFrame(ScriptCall& call) {
    const auto [id, name] = call.Read<int, std::string>();
    // An unknown id needs no test of its own, since FindFrame turns a null character into a null
    // frame.
    const Ref<mgCFrame> frame = FindFrame(SceneCharacter(id), name);
    if (frame) call.Write(Query(*frame));
    return frame != nullptr;
}

Vec3 PositionOf(mgCFrame& frame) { return frame.GetWorldPosition0(); }
Vec3 ForwardOf(mgCFrame& frame) { return frame.GetWorldDir({0.0f, 0.0f, 1.0f}); }
// Derived from the forward direction alone, so a frame's roll is lost.
Vec3 RotationOf(mgCFrame& frame) { return RotationToward(ForwardOf(frame)); }

// The defaults describe a miss: hit is -1, and it becomes 1 only when something was struck.
struct Intersection {
    Vec3 point, reflection;
    int hit = -1, kind = 0, foot = 0;
};

Intersection Intersect(Vec3 from, Vec3 to, COLATR_CHARA_PASS pass) {
    RaycastHit hit;
    if (!move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, to, hit, true, pass)) return {};
    const CCPoly poly(hit);
    const CPolyAttrData attr(hit);
    // The point is converted first, because the reflection below subtracts from, which is in the
    // game's own coordinates.
    Intersection result{.point = Conversion::ToKX3Pos(hit.point),
                        .hit = 1,
                        .kind = static_cast<int>(attr.atari),
                        .foot = static_cast<int>(attr.foot)};
    // The direction in which the path would bounce off, at length one. Coming from (0, 1, 0) down
    // to a floor at (1, 0, 0), the path (1, -1, 0) turns into about (0.707, 0.707, 0).
    result.reflection = engine::Normalized(glm::reflect(result.point - from, poly.normal()));
    const Ref<CMap> map = now_scene ? now_scene->GetMainMap() : nullptr;
    // A polygon with foot 0 takes the default of the main map, if there is one.
    if (result.foot == 0 && map) result.foot = map->GetDefFootID();
    return result;
}

/// The more results a script asks for, the more vectors precede the hit flag and the two attributes.
bool _INTERSECTION_POINT(ScriptCall& call) {
    constexpr int kMostArguments = 16;
    if (call.argc > kMostArguments) return false;
    const auto [pass, from, to] = call.Read<int, Vec3, Vec3>();
    const Intersection result = Intersect(from, to, static_cast<COLATR_CHARA_PASS>(pass));
    // The inputs take 7 arguments. A vector is written only if 4 are left, which keeps one for the
    // hit flag. With 8 arguments just the flag is written, with 11 the point and the flag, with 16
    // both vectors and all three numbers. A miss still succeeds, with -1 as the flag.
    for (const Vec3 vector : {result.point, result.reflection}) {
        if (call.Has(4)) call.Write(vector);
    }
    for (const int number : {result.hit, result.kind, result.foot}) {
        if (call.Has()) call.Write(number);
    }
    return true;
}

using Bank = std::optional<SND_ID>;

// An empty bank means that there is no character, which makes Play and Stop fail.
Bank BankOf(const Ref<CCharacter2>& chara) { return chara ? Bank(chara->GetSoundID()) : std::nullopt; }
// Reads nothing from the call, while NamedBank takes an id first. That is why MON_SE_PLAY has 1 or
// 4 arguments and MON_SE_PLAY2 has 2 or 5.
Bank OwnerBank(ScriptCall&) { return BankOf(SceneCharacter(now_script->user_id)); }
Bank NamedBank(ScriptCall& call) { return BankOf(SceneCharacter(call.Int())); }

// The battle and base banks exist only on a kxCScene; in another kind of scene the call fails.
Bank BattleBank(ScriptCall&) {
    const auto scene = now_scene.As<kxCScene>();
    return scene ? Bank(scene->GetSeBattleID()) : std::nullopt;
}

Bank BaseBank(ScriptCall&) {
    const auto scene = now_scene.As<kxCScene>();
    return scene ? Bank(scene->GetSeBaseID()) : std::nullopt;
}

template <Bank (*FindBank)(ScriptCall&)>
bool Play(ScriptCall& call) {
    // The bank must be found before the number is read, because NamedBank takes its id from the
    // front of the call.
    const Bank bank = FindBank(call);
    if (!bank) return false;
    const int number = call.Int();
    // Three further arguments are a position, from which volume and pan follow. Sounds of the base
    // bank are played without one, even if a script passes it.
    if (FindBank != BaseBank && call.Has(3)) {
        const auto [volume, pan] = snd_mngr::sndGetVolPan(call.Vector(), kSoundNear, kSoundFar);
        snd_mngr::sndSePlayVPf(*bank, number, volume, pan);
    } else {
        snd_mngr::sndSePlay(*bank, number);
    }
    return true;
}

template <Bank (*FindBank)(ScriptCall&)>
bool Stop(ScriptCall& call) {
    const Bank bank = FindBank(call);
    if (bank) snd_mngr::sndSeStop(*bank, call.Int());
    return bank.has_value();
}

/// Keeps a point, given as three variables, in a box that travels with the camera: what leaves on one side comes back
/// on the other. The box's centre and size follow, along the camera's right, up and forward; then a flag for "moved".
bool _MOVE_CAMERA_AREA(ScriptCall& call) {
    const Ref<CCameraControl> camera = ActiveCamera();
    if (!camera) return false;
    // Peeking does not move the call, so the three variables have to be skipped to reach the
    // centre and the size.
    const Vec3 point = call.PeekVectorVariable();
    call.Skip(3);
    const auto [centre, size] = call.Read<Vec3, Vec3>();

    const Quat view = engine::LookRotation(camera->GetRef() - camera->GetPos());
    // Undoing the view rotation expresses the offset from the camera along its right, up and
    // forward axes, in which the centre and size are given.
    const Vec3 inBox = glm::inverse(view) * (point - camera->GetPos()) - centre;
    Vec3 laps;
    for (int axis = 0; axis < 3; ++axis) {
        // Counts how many whole boxes the point is away. With a size of 10, an offset of 7 gives
        // floor(1.2) = 1 and so comes back at -3, while 4 gives 0 and stays. A size of zero is
        // passed over, which avoids a division by it.
        if (size[axis] != 0.0f) laps[axis] = std::floor(inBox[axis] / size[axis] + 0.5f);
    }
    // The flag comes after the nine other arguments, so it is written before the call goes back to
    // the start for the point.
    if (call.Has()) call.Write(laps != Vec3());
    call.Seek(0);
    // The shift is measured along the camera's axes and has to be turned back into the world
    // before it is subtracted.
    call.Write(point - view * (laps * size));
    return true;
}

// Reads its first argument and writes a zero vector whatever that was; the scene is not asked.
void _GET_EOH_POS(ScriptCall& call) {
    call.Int();
    call.Write(Vec3());
}

// Without a scene or an active camera the call fails and the script's variables keep their values,
// as in _GET_CAMERA_REF.
bool _GET_CAMERA_POS(ScriptCall& call) {
    const Ref<CCameraControl> camera = ActiveCamera();
    if (camera) call.Write(camera->GetPos());
    return camera != nullptr;
}

bool _GET_CAMERA_REF(ScriptCall& call) {
    const Ref<CCameraControl> camera = ActiveCamera();
    if (camera) call.Write(camera->GetRef());
    return camera != nullptr;
}

// The inert rows report success without writing anything, so a script that asks COLPRIM_GET_HITCNT
// for a count finds its variable unchanged.
constexpr FUNCCONVTABLE kFunctions[] = {
    KX_EFFECT_COUNTS(SCN_GET_CHR_POS, OfCharacter<GetPos>, 4),
    KX_EFFECT_COUNTS(SCN_GET_CHR_ROT, OfCharacter<GetRot>, 2, 4),
    KX_EFFECT_COUNTS(SCN_GET_CHR_FRM_POS, OfFrame<PositionOf>, 5),
    KX_EFFECT_AT_LEAST(INTERSECTION_POINT, _INTERSECTION_POINT, 8),
    KX_EFFECT_INERT(CREATE_DAMAGE),
    KX_EFFECT_INERT(DELETE_DAMAGE),
    KX_EFFECT_INERT(DMG_SET_POS),
    KX_EFFECT_INERT(DMG_SET_FRONT_VECT),
    KX_EFFECT_INERT(DMG_SET_DAMAGE),
    KX_EFFECT_INERT(COLPRIM_CREATE),
    KX_EFFECT_INERT(COLPRIM_SET_COORD),
    KX_EFFECT_INERT(COLPRIM_DELETE),
    KX_EFFECT_INERT(COLPRIM_GET_HITCNT),
    KX_EFFECT_INERT(COLPRIM_SET_DAMAGE),
    KX_EFFECT_INERT(COLPRIM_GET_HIT_POS),
    KX_EFFECT_INERT(COLPRIM_GET_GIFT),
    KX_EFFECT_INERT(COLPRIM_GET_REVCNT),
    KX_EFFECT_COUNTS(MON_SE_PLAY, Play<OwnerBank>, 1, 4),
    KX_EFFECT_AT_LEAST(MON_SE_STOP, Stop<OwnerBank>, 1),
    KX_EFFECT_COUNTS(BTL_SE_PLAY, Play<BattleBank>, 1, 4),
    KX_EFFECT_AT_LEAST(BTL_SE_STOP, Stop<BattleBank>, 1),
    KX_EFFECT_AT_LEAST(BSE_SE_PLAY, Play<BaseBank>, 1),
    KX_EFFECT_AT_LEAST(BSE_SE_STOP, Stop<BaseBank>, 1),
    KX_EFFECT_COUNTS(MON_SE_PLAY2, Play<NamedBank>, 2, 5),
    KX_EFFECT_AT_LEAST(MON_SE_STOP2, Stop<NamedBank>, 2),
    KX_EFFECT_COUNTS(SCN_GET_CHR_ENTOBJ_POS, OfCharacter<GetEntryPos<false>>, 5),
    KX_EFFECT_AT_LEAST(SCN_GET_CHR_FRM_DIR, OfFrame<ForwardOf>, 5),
    KX_EFFECT_AT_LEAST(SCN_GET_CHR_FRM_ROT, OfFrame<RotationOf>, 5),
    KX_EFFECT_COUNTS(SCN_GET_ENTRY_OBJ_POS, OfCharacter<GetEntryPos<true>>, 5),
    KX_EFFECT_COUNTS(MOVE_CAMERA_AREA, _MOVE_CAMERA_AREA, 9, 10),
    KX_EFFECT_COUNTS(GET_EOH_POS, _GET_EOH_POS, 4),
    KX_EFFECT_COUNTS(GET_CAMERA_POS, _GET_CAMERA_POS, 3),
    KX_EFFECT_COUNTS(GET_CAMERA_REF, _GET_CAMERA_REF, 3),
};

}  // namespace

FunctionSet SceneFunctions() { return kFunctions; }

}  // namespace kx::eff_escript
