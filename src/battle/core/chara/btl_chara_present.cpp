/*
 * Picks a combatant's idle motion, tints its light, places it on the field and ties it to a script
 * object sequence. The idle kind is stored first and turned into a motion name on request, through
 * a lookup table. The sequence calls share seq and eoh_no: SyncObjSeq takes a free sequence,
 * ResetSeq restarts the one held, and DeleteSeq lets go of it so that another can be taken.
 */
#include <array>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/scene_status.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "script/script_event_object_handle.hpp"

// How a combatant is shown: its idle motion and face, its own light, where it stands, and the object sequence that
// battle scripts move it with.

namespace kx {
namespace {

/// The index in the unit's battle motion name table of each idle motion kind.
constexpr std::array<int, BTLBASE_MOT_TYPENUM> kBaseMotionIndex{
    0,   // NONCTRL
    0,   // BASE
    9,   // YOWARI
    11,  // DEFENCE
    8,   // PARALYSIS
    7,   // SLEEP
    9,   // POISON_HIGH
    9,   // POISON
    0,   // TAMERU
    3,   // DEAD
    6,   // DEFENCE_NON
    15,  // DANCE
    16,  // LAUGH
    0,   // BLIND
    17,  // DOWN
};

}  // namespace

// Gives nullopt without act_param or when the stored kind has no table entry. Several kinds can
// share a motion: POISON and YOWARI both map to index 9.
std::optional<std::string> BTL_CHARA_INFO::GetNowBaseMotion() const {
    if (!act_param || !engine::HasIndex(kBaseMotionIndex, static_cast<int>(base_motion_type))) return std::nullopt;
    return btl_ext_func::GetBtlMotName(unit_id, kBaseMotionIndex[base_motion_type]);
}

// Zero keeps the current kind. A value at or past the count becomes NONCTRL instead of being held
// to the last kind.
void BTL_CHARA_INFO::SetNowBaseMotType(int t) {
    if (t == 0) return;
    base_motion_type = t >= BTLBASE_MOT_TYPENUM ? BTLBASE_MOT_NONCTRL : static_cast<BTLBASE_MOT_TYPE>(t);
}

void BTL_CHARA_INFO::SetNowBaseTexType(int t) {
    if (t >= 0 && t < BTLBASE_TEX_TYPENUM) base_tex_type = static_cast<BTLBASE_TEX_TYPE>(t);
}

void BTL_CHARA_INFO::SetCharaLight(kxCScene& scene, BTL_CHARA_LIGHT flg, int tameLv) {
    alp_scl = 1.0f;
    if (flg == BTL_CHARA_LIGHT::NONE) {
        scene.ResetStatus(SCNID::CHARA, scene_id, SCN_ST::CHR_LIGHT_ASSIGN);
        // The aura stays as it is at tameLv 4, and for scene ids 0 to 3 at any level.
        if (tameLv != 4 && scene_id > 3) kx_battle::ShtAuraEffectMan().SetEnable(scene_id, false);
        return;
    }
    static constexpr Color kAngry{160.0f, 90.0f, 90.0f, 128.0f};
    static constexpr Color kCurse{45.0f, 45.0f, 90.0f, 128.0f};
    static constexpr Color kSuperHigh{255.0f, 64.0f, 255.0f, 128.0f};
    linfo->InitLightInfo();
    scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::CHR_LIGHT_ASSIGN);
    scene.AssignCharaLighting(scene_id, linfo, false);
    switch (flg) {
        case BTL_CHARA_LIGHT::ANGRY: linfo->SetAmbient(kAngry); break;
        case BTL_CHARA_LIGHT::CURSE: linfo->SetAmbient(kCurse); break;
        // Every flag other than NONE, ANGRY and CURSE lands here, and only this case raises
        // alp_scl above the 1.0 set on entry.
        default:
            linfo->SetAmbient(kSuperHigh);
            alp_scl = 1.3f;
            scene.SetCharaBlurInfo(true);
            scene.SetCharaBlur(scene_id, 1, 1.0f, true);
            chr_blur = true;
            break;
    }
}

Ref<CCharacter2> BTL_CHARA_INFO::GetCharacter(CScene& scene) const { return scene.GetCharacter(scene_id); }

void BTL_CHARA_INFO::GetBasePosAtk(Vec3& out) const {
    out = pos_info.base_pos;
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    if (info.quill != KX_QUILL_MODE::NONE) return;
    const int side = IsSide();
    const Vec3 centre = kx_battle::btlChrMan().pGetSideCenterPos(side);
    // Scales the offset from the side's centre, not the position itself: with a scale of 0.8, a
    // unit 10 away from the centre ends up 8 away in the same direction.
    out = centre + (pos_info.base_pos - centre) * info.scale_atkput[side];
}

void BTL_CHARA_INFO::ReSetBasePosCmd(CScene& scene, bool /*flag*/) {
    if (const Ref<CCharacter2> chr = GetCharacter(scene)) {
        Vec3 pos;
        GetBasePosCmd(pos);
        chr->SetPosition(pos);
    }
}

void BTL_CHARA_INFO::ReSetBasePosAtk(CScene& scene, bool /*flag*/) {
    if (const Ref<CCharacter2> chr = GetCharacter(scene)) {
        Vec3 pos;
        GetBasePosAtk(pos);
        chr->SetPosition(pos);
    }
}

void BTL_CHARA_INFO::SyncObjSeq(CScene& scene) {
    if (seq) return;
    const Ref<CCharacter2> chr = GetCharacter(scene);
    CSceneObjSeq* free_seq = nullptr;
    int no = -1;
    // The character is tested first, so no sequence is requested for a missing one. Members are
    // written only after all three checks pass.
    if (!chr || !btl_script2::GetBtlObjSeq(free_seq, no) || !free_seq) return;
    if (free_seq->mEohMother) free_seq->mEohMother->Set(no, scene_id, chr);
    free_seq->Clear();
    free_seq->SetEohNo(no);
    eoh_no = no;
    seq = free_seq;
}

void BTL_CHARA_INFO::ResetSeq(CScene& scene) {
    const Ref<CCharacter2> chr = GetCharacter(scene);
    // With a sequence held but no character, SyncObjSeq returns at once, so the sequence is left
    // untouched.
    if (!seq || !chr) return SyncObjSeq(scene);
    if (seq->mEohMother) seq->mEohMother->Set(eoh_no, scene_id, chr);
    seq->Clear();
    seq->SetEohNo(eoh_no);
}

void BTL_CHARA_INFO::DeleteSeq(CScene& /*scene*/) {
    if (!seq) return;
    seq->Clear();
    // The handle slot must be cleared while eoh_no still holds its number, before the reset to -1
    // below.
    if (seq->mEohMother && eoh_no >= 0) seq->mEohMother->Clear(eoh_no);
    eoh_no = -1;
    seq->SetEohNo(-1);
    seq = nullptr;
}

}  // namespace kx
