// How characters and map objects are drawn while an action is shown (hit effects, showing, auras, single nodes, map
// parts, face animations, blur, scaling over time), motions and moves by name, and sounds, effect scripts and voices.

#include <cmath>
#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "chara/character2.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/file.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// Scene ids below this are party members, for whom BPS_SET_ACTIVE_FUNC also demands a combatant
// record.
constexpr int kPartyScenes = 4;
constexpr int kHighTension = 3;  // a tension level above this wears the aura
constexpr int kNodeShown = 1, kNodeHidden = 2;
constexpr MTN kPlayOnce = MTN::NO_LOOP | MTN::NO_INT;
constexpr int kPosTargetFront = 32;  // "POS_TGT_F"
// Capacity of the target array that BPS_MOVE4_FUNC hands to GetGroupCenter; further targets are
// left out.
constexpr int kTargets = 32;

bool HasStr(const ST_ARG& st_arg, int n) { return st_arg.snum > n; }

SND_ID TmpObjBank(std::string_view name) { return SND_ID(static_cast<int32_t>(BtlPlaySeq().SearchTmpObjID(name))); }

/// Plays a sound of a loaded bank; a name that no object has gives the error id, whose port plays nothing.
void PlayBank(std::string_view name, int number) {
    const SND_ID bank = TmpObjBank(name);
    snd_mngr::sndSePlay(bank, number);
    if (bank != snd_def::SND_ERROR) PresentLog().Sound(number);
}

}  // namespace

// Hit effects are on unless "OFF" is given, so the instruction without an argument switches them
// back on.
int BPS_DRAW_HITEFF_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    kx_battle::btlMainInfo().draw_hiteff_flag = !(HasStr(st_arg, 0) && st_arg.sprm[0] == "OFF");
    return BPS_RET_true;
}

// Changes nothing; the result only tells whether the actor has a character in the scene.
int BPS_RESET_DA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    return bps::Character(scene, ctrl_seq.act_scene_id) ? BPS_RET_true : BPS_RET_false;
}

int BPS_SET_DA_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    return id >= 0 && bps::Character(scene, id) ? BPS_RET_true : BPS_RET_false;
}

// Shows a character or takes it out of the scene, and keeps its high-tension aura in step so that
// no aura is left around a hidden body.
int BPS_SET_ACTIVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const bool on = st_arg.sprm[1] == "ON";
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const BTL_CHARA_INFO* chara = bps::Combatant(id);
    // A model is needed in every case. Ids 0 to 3 need a combatant record too, while any other id
    // may be a plain character without one; its aura is then not touched.
    if (!bps::Character(scene, id) || (id >= 0 && id < kPartyScenes && !chara)) return BPS_RET_false;
    if (on)
        scene.SetActive(SCNID::CHARA, id);
    else
        scene.ResetActive(SCNID::CHARA, id);
    // The aura needs both a shown character and a level above 3: level 4 wears it, level 3 does
    // not, and hiding switches it off at any level.
    if (chara) kx_battle::ShtAuraEffectMan().SetEnable(id, on && chara->GetTameLevel() > kHighTension);
    return BPS_RET_true;
}

int BPS_SET_ACTIVE_AURA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const Ref<CCharacter2> chr = bps::Character(scene, GetSceneID(st_arg.sprm[0], ctrl_seq));
    if (!chr) return BPS_RET_false;
    // Here every word but "OFF" means on, the reverse of BPS_SET_ACTIVE_FUNC, where every word but
    // "ON" means off.
    btl_ext_func::SetActiveAura(*chr, st_arg.sprm[1] != "OFF");
    return BPS_RET_true;
}

int BPS_SHOW_FRAME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const Ref<CCharacter2> chr = bps::Character(scene, GetSceneID(st_arg.sprm[0], ctrl_seq));
    const Ref<mgCFrame> root = chr ? chr->GetFrame() : nullptr;
    // Each lookup passes a null on to the next, so the single test below covers a missing
    // character, a missing frame tree and an unknown node.
    const Ref<mgCFrame> node = root ? root->SearchFrame(st_arg.sprm[1]) : nullptr;
    if (!node) return BPS_RET_false;
    node->SetDrawAttr(st_arg.sprm[2] == "ON" ? kNodeShown : kNodeHidden);
    return BPS_RET_true;
}

// The state comes first here, then the map part, then an optional piece of it, unlike the
// character instructions, which name their object first.
int BPS_SHOW_MAP_OBJ_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const Ref<CMapParts> parts = btl_ext_func::SearchBtlMapParts(scene, st_arg.sprm[1]);
    if (!parts) return BPS_RET_false;
    const bool on = st_arg.sprm[0] == "ON";
    // Without a piece name, or with one the part does not contain, the whole part is switched.
    if (const Ref<CMapPiece> piece = HasStr(st_arg, 2) ? parts->SearchPiece(st_arg.sprm[2]) : nullptr)
        piece->Show(on);
    else
        parts->Show(on);
    return BPS_RET_true;
}

int BPS_DRAW_OFF_FRAME_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BPS_RET_true;
}

// Works on the acting character, whom the instruction does not name. "ON" starts one named
// animation; "OFF" stops that one, or all of them when the name is empty.
int BPS_SET_TEX_ANIME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const Ref<CCharacter2> chr = bps::Character(scene, ctrl_seq.act_scene_id);
    if (!chr || !HasStr(st_arg, 1)) return BPS_RET_false;
    const std::string& name = st_arg.sprm[1];
    if (st_arg.sprm[0] == "ON") {
        chr->TexAnimeOn(name);
    } else if (st_arg.sprm[0] == "OFF") {
        if (name.empty())
            chr->TexAnimeAllOff();
        else
            chr->TexAnimeOff(name);
    }
    return BPS_RET_true;
}

// Sets the character's overall switch and not a single animation. Words other than "ON" and "OFF"
// leave it unchanged.
int BPS_SET_TEX_ANIME_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const Ref<CCharacter2> chr = bps::Character(scene, GetSceneID(st_arg.sprm[0], ctrl_seq));
    if (!chr) return BPS_RET_false;
    if (st_arg.sprm[1] == "ON")
        chr->SetTexAnimeFlag(true);
    else if (st_arg.sprm[1] == "OFF")
        chr->SetTexAnimeFlag(false);
    return BPS_RET_true;
}

// A nonzero integer makes the blur lasting. "ON" with 1 sets chr_blur; a later "OFF" without the
// integer is then skipped, and only "OFF" with 1 clears it. The final argument of SetCharaBlur
// tells the scene which kind it is.
int BPS_CHARA_BLUR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    BTL_CHARA_INFO* chara = bps::Combatant(id);
    const bool on = st_arg.sprm[1] == "ON";
    const float rate = st_arg.fprm[0];
    // Without a combatant record there is nowhere to remember a lasting blur, so the request goes
    // straight to the scene and the integer is ignored.
    if (!chara) {
        scene.SetCharaBlur(id, on ? 1 : 0, rate, false);
    } else if (st_arg.inum > 0 && st_arg.iprm[0] != 0) {
        chara->chr_blur = on;
        scene.SetCharaBlur(id, on ? 1 : 0, rate, true);
    } else if (!chara->chr_blur) {
        // A lasting blur, from an earlier instruction or the high-tension skin, is left alone.
        scene.SetCharaBlur(id, on ? 1 : 0, rate, false);
    }
    return BPS_RET_true;
}

namespace {

/// A scaling step over `frames` game frames from `present` to the final scale, its object already stored; a count
/// of 0 or below sets the final scale at once through `set_now` and frees the step in the same call.
template <typename SetNow>
void StartScaling(BTL_PLAY_SEQ& seq, int obj_typ, Vec3 present, Vec3 final_scale, int frames, SetNow set_now) {
    // Tells which of the object fields chara, parts and piece the caller has filled; it has to
    // match, as each kind is kept in a field of its own.
    seq.obj_typ = obj_typ;
    seq.cnt = frames;
    // vec[1] is the scale to end at and vec[0] the change per scaled frame, while cnt stays in
    // unscaled game frames. Keep these two units apart when changing the step.
    seq.vec[1] = sceVu0FVECTOR(final_scale);
    if (frames <= 0) {
        set_now(final_scale);
        seq.End();
        return;
    }
    // At low frame rates a few game frames scale to less than one display frame: count one at least.
    const float scaled = std::max(GameDeltaFrame::TSPEED_ADJUSTRATE_F(static_cast<float>(frames)), 1.0f);
    // Going from 1.0 to 1.5 over 10 scaled frames gives 0.05 each. The lower limit matters for
    // short counts: at 0.5 scaled frames the division would give 1.0, twice the whole change, in
    // one go.
    seq.vec[0] = sceVu0FVECTOR((final_scale - present) / scaled);
}

// Returns a cleared step already marked as scaling, or null when none is free. The overloads below
// then leave the scale alone, even for a count of 0, because the immediate change passes through a
// step as well.
BTL_PLAY_SEQ* NewScalingSeq() {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return nullptr;
    seq->Init();
    seq->seq_id = BPS_SCALING;
    return seq;
}

}  // namespace

// The object's field is set before StartScaling, which may free the step again before it returns.
// The lambda is the immediate path and is not kept after the call, so capturing the reference is
// enough.
void SET_SCALING(kxCScene& /*scene*/, CCharacter2& chara, float x, float y, float z, int frames) {
    BTL_PLAY_SEQ* seq = NewScalingSeq();
    if (!seq) return;
    seq->chara = &chara;
    StartScaling(*seq, BTL_PLAY_SEQ::BPS_OBJ_CHARA, chara.GetScale(), {x, y, z}, frames,
                 [&](Vec3 s) { chara.SetScale(s); });
}

void SET_SCALING(kxCScene& /*scene*/, CMapParts& parts, float x, float y, float z, int frames) {
    BTL_PLAY_SEQ* seq = NewScalingSeq();
    if (!seq) return;
    seq->parts = &parts;
    StartScaling(*seq, BTL_PLAY_SEQ::BPS_OBJ_MAP_PARTS, parts.GetScale(), {x, y, z}, frames,
                 [&](Vec3 s) { parts.SetScale(s); });
}

void SET_SCALING(kxCScene& /*scene*/, CMapPiece& piece, float x, float y, float z, int frames) {
    BTL_PLAY_SEQ* seq = NewScalingSeq();
    if (!seq) return;
    seq->piece = &piece;
    StartScaling(*seq, BTL_PLAY_SEQ::BPS_OBJ_MAP_PIECE, piece.GetScale(), {x, y, z}, frames,
                 [&](Vec3 s) { piece.SetScale(s); });
}

int BPS_SCALING_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const float x = st_arg.fprm[0], y = st_arg.fprm[1], z = st_arg.fprm[2];
    const int frames = st_arg.iprm[0];
    // A negative id means the word selects no character; the same word is then tried as the name
    // of a map part, with the second string as an optional piece of it.
    if (id < 0) {
        const Ref<CMapParts> parts = btl_ext_func::SearchBtlMapParts(scene, st_arg.sprm[0]);
        if (!parts) return BPS_RET_false;
        if (const Ref<CMapPiece> piece = HasStr(st_arg, 1) ? parts->SearchPiece(st_arg.sprm[1]) : nullptr)
            SET_SCALING(scene, *piece, x, y, z, frames);
        else
            SET_SCALING(scene, *parts, x, y, z, frames);
        return BPS_RET_true;
    }
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_false;
    SET_SCALING(scene, *chr, x, y, z, frames);
    return BPS_RET_true;
}

// A missing character is not an error here: nothing is reset and the list goes on.
int BPS_RESET_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (const Ref<CCharacter2> chr = bps::Character(scene, GetSceneID(st_arg.sprm[0], ctrl_seq))) chr->ResetMotion();
    return BPS_RET_true;
}

// Combatants change motion by name through the battle's own function; any other character plays by
// number, taken from the second integer. The second string is required in both cases, even though
// the number form does not read it.
int BPS_MOTION_PLAY_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    if (id < 0) return BPS_RET_false;
    if (bps::Combatant(id)) {
        btl_ext_func::BattleChangeMotion(scene, id, st_arg.sprm[1], kPlayOnce, -1.0f, false);
    } else if (const Ref<CCharacter2> chr = bps::Character(scene, id)) {
        chr->SetMotion(st_arg.iprm[1], kPlayOnce);
    }
    return BPS_RET_true;
}

// Drops the result of BPS_MOTION2_FUNC and reports true, so a motion that fails or is not yet
// finished does not hold up the list.
int BPS_MOTION2_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BPS_MOTION2_FUNC(scene, ctrl_seq, st_arg);
    return BPS_RET_true;
}

int BPS_MOVE4_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    if (id < 0) return BPS_RET_false;
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_false;
    // A move still running for this character would go on changing its position after the new
    // placing, so it is ended first. This comes before the argument check: an instruction without
    // a destination still stops the old move.
    killSameSceneIDSeq_BPS_MOVE2_Internal(id);
    if (!HasStr(st_arg, 1)) return BPS_RET_false;

    Vec3 dest{0.0f};
    if (GetPosID(st_arg.sprm[1]) == kPosTargetFront) {
        // The targets come from the command in the battle's main info, not from the one in
        // ctrl_seq as in other handlers.
        KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
        std::array<BTL_CHARA_INFO*, kTargets> targets{};
        int count = 0;
        float length = 0.0f;
        bool monster_side = false;
        if (const Ref<VIS_COMMAND_OBJ>& command = info.vis_com_obj) {
            // Three limits apply: the declared target count, the real length of the list, and the
            // capacity of the local array. Null records and targets without a combatant are passed
            // over without using up a place.
            for (int i = 0;
                 i < command->target_idnum && i < static_cast<int>(command->target_info.size()) && count < kTargets;
                 ++i) {
                const Ref<BTL_ACTION_TARGETINFO>& target = command->target_info[static_cast<size_t>(i)];
                if (!target) continue;
                BTL_CHARA_INFO* chara = bps::Combatant(target->target_scene_id);
                if (!chara) continue;
                // The first usable target decides the side for the whole group.
                if (count == 0) monster_side = chara->IsSide() == 1;
                targets[static_cast<size_t>(count++)] = chara;
                // The largest body sets the default distance: lengths of 2, 5 and 3 give 5, so the
                // mover stands clear of the biggest target.
                length = std::max(length, btl_ext_func::GetBtlChrLength(scene, target->target_scene_id));
            }
        }
        float w = 0.0f, h = 0.0f;
        Vec3 centre{0.0f};
        btl_ext_func::GetGroupCenter(info.world_trans, info.field_trans, targets, count, w, h, centre, 0, true);
        float facing = info.field_angle;
        // Monsters face the other way, so their front is half a turn from the field angle;
        // mgAngleLimit brings the sum back into the usual range.
        if (monster_side) facing = mg_calc::mgAngleLimit(facing + std::numbers::pi_v<float>);
        const float d = st_arg.fprm[0] > 0.0f ? st_arg.fprm[0] : length;
        // Sine goes to x and cosine to z, so angle 0 points along +z. With d = 5 the point is
        // centre + (0, 0, 5) at angle 0 and centre + (0, 0, -5) after the half turn for monsters.
        dest = centre + Vec3(d * std::sin(facing), 0.0f, d * std::cos(facing));
    }
    // Fewer than 1 frame places the character at once; otherwise a move step carries it there over
    // that many frames.
    if (st_arg.iprm[0] < 1)
        chr->SetPosition(dest);
    else
        BPS_MOVE2_START(scene, id, dest.x, dest.y, dest.z, st_arg.iprm[0]);
    return BPS_RET_true;
}

int BPS_PLAY_EXT_SE_SKIP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    PlayBank(st_arg.sprm[0], st_arg.iprm[0]);
    return BPS_RET_true;
}

// Plays only while the combatant of scene id 0 exists and is alive; otherwise it returns false and
// makes no sound.
int BPS_SP_PLAY_CURSE_BREAK_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    const BTL_CHARA_INFO* member0 = bps::Combatant(0);
    if (!member0 || !member0->IsAlive() || !HasStr(st_arg, 0)) return BPS_RET_false;
    PlayBank(st_arg.sprm[0], st_arg.iprm[0]);
    return BPS_RET_true;
}

int BPS_EACH_SP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 0)) return BPS_RET_false;
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    seq->Init();
    seq->seq_id = BPS_EACH_SP;
    seq->str[0] = st_arg.sprm[0];
    seq->iprm[0] = bps::Param16(st_arg.iprm[0]);
    seq->iprm[1] = bps::Param16(st_arg.iprm[1]);
    // The target count is taken now from the current command, so the step does not need that
    // command later. The instruction's own two numbers fill iprm[0] and iprm[1].
    seq->iprm[2] = bps::Param16(ctrl_seq.vis_com_obj.target_idnum);
    seq->step = 0;
    seq->cnt = 0;
    return BPS_RET_true;
}

// The first three floats are the place and the fourth is the size, where 0 or below means 1.0. The
// first string is the effect script and the second an optional character the place is relative to.
int BPS_PLAY_EFF_SPT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    Vec3 point{st_arg.fprm[0], st_arg.fprm[1], st_arg.fprm[2]};
    const float s = st_arg.fprm[3] > 0.0f ? st_arg.fprm[3] : 1.0f;
    if (HasStr(st_arg, 1)) {
        const Ref<CCharacter2> chr = bps::Character(scene, GetSceneID(st_arg.sprm[1], ctrl_seq));
        // The root frame turns the point from the character's space into world space: (0, 0, 0)
        // becomes the position of the root itself. Without a character or a frame the floats are
        // used as world coordinates.
        if (const Ref<mgCFrame> root = chr ? chr->GetFrame() : nullptr) point = root->GetWorldPosition(point);
    }
    if (!HasStr(st_arg, 0)) return BPS_RET_false;
    // When there is no effect manager nothing is created, and the instruction still returns true.
    if (const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect()) {
        effects->CreateEffSpt(st_arg.sprm[0], 0, false, 0);
        effects->SetScriptVect1(point, -1, -1);
        effects->SetScriptVect2(Vec3(s), -1, -1);
    }
    return BPS_RET_true;
}

int BPS_VOICE_OPEN_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    std::string file;
    // Exactly two arguments with the number -1 mean the string is itself a file name in the battle
    // voice folder. In every other case the number selects a voice of the actor, and the function
    // builds the file name.
    if (st_arg.arg_num == 2 && st_arg.iprm[0] == -1)
        file = file::conv_path(fmt::format("WAV\\BTL\\{0}", st_arg.sprm[0]));
    else
        btl_ext_func::GetBattleVoiceFileName(file, ctrl_seq.act_scene_id, st_arg.iprm[0]);
    // The stream is opened under the actor's scene id, and BPS_VOICE_PLAY_FUNC plays by the same
    // id, so the open has to run first and with the same actor.
    btl_strm::OpenBtlStream(ctrl_seq.act_scene_id, file);
    return BPS_RET_true;
}

// The step is taken before playback starts, so when none is free no voice is heard without a step
// to go with it.
int BPS_VOICE_PLAY_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    seq->Init();
    seq->seq_id = BPS_VOICE_PLAY;
    seq->act_scene_id = ctrl_seq.act_scene_id;
    // The integer is passed on only when it is the sole argument; otherwise -1 is passed in its
    // place.
    btl_strm::PlayBtlStream(ctrl_seq.act_scene_id, st_arg.arg_num == 1 ? st_arg.iprm[0] : -1);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
