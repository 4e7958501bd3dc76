// Actions that change which monsters stand on the field: monsters that merge into one, the jelm merge, called
// friends, a monster that becomes another unit, the player's called monster team and its combination, and the
// monster line laid out again after deaths and revivals.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "event/scene_status.hpp"
#include "field/object/gimmick/compliance.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "save/kx_save_data.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// Scene ids 0 to 3 belong to the party. The monster line skips them, and the team's removal brings
// back those who still have hit points.
constexpr int kPartyScenes = 4;
// Both ends of this range and the next are inclusive, so the loops over them use <=. The own-team
// combine empties 128 to 143, the normal one 160 to 165.
constexpr int kMonsterFirst = 128, kMonsterLast = 143;
constexpr int kTeamFirst = 160, kTeamLast = 165;
// The jelm sequence keeps the scene ids in iprm 0 to 7 and their count in iprm 8, so a larger
// limit would run into the count's slot.
constexpr int kMergeMax = 8;
constexpr int kTargetsMax = 32;
constexpr int kFriendsMax = BTL_PLAY_SEQ::kIprm;
// The distance from the middle of the field along its depth axis, before the turn by the field
// angle. The sign chooses the side.
constexpr float kPlaceDepth = 100.0f;
constexpr int kQuillMonsterFrame = 8;  // the bird's transform that carries the monsters
constexpr float kTeamFadeFrames = 20.0f;
// The x offsets of the merging monsters, by (unit id + 1) mod 4; the place takes the negated entry.
constexpr std::array<float, 4> kCombineOffsets{-19.1018f, 17.1042f, -42.8111f, 42.5044f};
constexpr std::string_view kStand = "立ち";
constexpr SCN_ST kPlacedStatus = SCN_ST::LOAD | SCN_ST::ACTIVE | SCN_ST::ASSIGN;

// Rotates about the vertical axis and leaves the height alone. With an angle of a quarter turn,
// (0, 0, 100) becomes (100, 0, 0).
Vec3 TurnY(Vec3 v, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Adds half a turn and passes the sum through the angle limiter, so repeated use doesn't let the
// angle grow without bound.
float Opposite(float angle) { return mg_calc::mgAngleLimit(angle + std::numbers::pi_v<float>); }

// Combatants on side 1 look against the field angle, all others along it.
float SideFacing(const BTL_CHARA_INFO& chara, float field_angle) {
    return chara.IsSide() == 1 ? Opposite(field_angle) : field_angle;
}

// For use after characters were added, swapped or deleted: the sequences are matched to the
// scene's objects first, and the idle motions are set on the result.
void RebindAndIdle(kxCScene& scene) {
    kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
    btl_ext_func::SetInfoBattleIdlingMotion(scene);
}

/// The targets of the command in use, as records; missing ones skipped.
template <typename F>
void ForEachTarget(const VIS_COMMAND_OBJ& command, F f) {
    // The smaller of the stated count and the stored records is used, so a count of 5 with 3
    // records visits 0 to 2. A negative count visits nothing.
    const int n = std::min<int>(command.target_idnum, static_cast<int>(command.target_info.size()));
    for (int i = 0; i < n; ++i)
        if (BTL_ACTION_TARGETINFO* target = command.target_info[static_cast<size_t>(i)].get()) f(*target);
}

// The monsters are placed first, so that the group poses and the base positions are refreshed
// against the new line and not the old one.
void LineOutAgain(kxCScene& scene) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    btl_putmons::btlPutMons().PutMonsters(scene);
    kx_battle::btlChrMan().UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    kx_battle::btlChrMan().ResetBasePosAtKAll(scene, true);
}

/// Queues the combined monster's character file into the read memory; false when it has no data or no file.
bool QueueCombinedMonster(int monster_id) {
    const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(monster_id);
    if (!data) return false;
    mgCStack& read = kx_battle::btlMainInfo().stack_read;
    // Clearing discards whatever file was read here before, so nothing may still depend on the
    // read stack when a merged monster is queued.
    read.Clear();
    file::StartReadBG();
    const std::string path = btl_file::GetCharacterDirFixPath(data->szCHRFileName);
    // The fit is tested before the load is queued, so a file too large for the stack is refused
    // and not written past its end.
    if (!kx_battle::FitsReadAt(read, path)) return false;
    FileBytePtr at = read.GetAddress();
    int size = 0;
    return file::LoadFileBG(path, at, size);
}

// The combine's second step: the merged monster's files are asked for while the actor still stands.
int QueueCombinedStep(BTL_PLAY_SEQ& ctrl_seq, int monster_id) {
    // On failure the step stays as it was and the action ends with false. On success step 2 polls
    // the read; both combine variants rely on that number.
    if (!bps::Combatant(ctrl_seq.act_scene_id) || !QueueCombinedMonster(monster_id)) return BPS_RET_false;
    ctrl_seq.step = 2;
    return BPS_RET_WAIT;
}

// The unit id changes in any case, but mons_dat is replaced only when the table knows the id, so
// it is not set to null here.
void BecomeCombined(BTL_CHARA_INFO& chara, int monster_id) {
    chara.unit_id = monster_id;
    if (const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(monster_id)) chara.mons_dat = data;
}

}  // namespace

int BPS_COMBINE_START_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const float angle = kx_battle::btlMainInfo().field_angle;
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        const int id = target.target_scene_id;
        const Ref<CCharacter2> chr = bps::Character(scene, id);
        BTL_CHARA_INFO* chara = bps::Combatant(id);
        // A target lacking either its model or its combatant record is left where it is; the
        // others are still placed.
        if (!chr || !chara) return;
        // A negative unit id still picks an offset: the remainder is taken non-negative.
        const int k = ((chara->unit_id + 1) % 4 + 4) % 4;
        // The offset is applied before the turn, so the row lies across the field whatever its
        // angle. Unit id 7 gives k = 0 and x = 19.1018; unit id -3 gives k = 2 and x = 42.8111.
        chr->SetPosition(TurnY({-kCombineOffsets[static_cast<size_t>(k)], 0.0f, kPlaceDepth}, angle));
        chr->SetRotation(0.0f, SideFacing(*chara, angle), 0.0f);
        // Motion info is keyed by unit id, not by scene id. The actor's entry is spared because
        // the actor goes on to play the merge.
        if (id != ctrl_seq.act_scene_id) btl_motinfo::btlMotInfoMan().Delete(chara->unit_id);
        kx_battle::StatusInfoEffectMan().SetStatusEffectScene(id, 0, static_cast<int>(ACTION_SUBSTATUS_E::NULL_));
    });
    return BPS_RET_true;
}

// Finishes what the start action set up: the actor is put on the middle spot, the targets are
// deleted, and the remaining characters are bound and idled again.
int BPS_COMBINE_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const int actor = ctrl_seq.act_scene_id;
    const Ref<CCharacter2> chr = bps::Character(scene, actor);
    BTL_CHARA_INFO* chara = bps::Combatant(actor);
    if (chr && chara) {
        const Vec3 place = TurnY({0.0f, 0.0f, kPlaceDepth}, info.field_angle);
        const float turn = SideFacing(*chara, info.field_angle);
        chr->SetPosition(place);
        chr->SetRotation(0.0f, turn, 0.0f);
        chr->SetExSoundID(info.BasicSndID);
        // The base place and heading must match the model's, or a later return to base would move
        // the monster off the spot it was just given.
        chara->SetBasePos(place.x, place.y, place.z);
        chara->SetBaseRot(turn);
    }
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        btl_ext_func::BattleDeleteMonster(scene, target.target_scene_id);
    });
    // The builder's originals go after the monsters that were deleted above, and the rebinding
    // comes last so that it sees the final set of characters.
    buildMonster::btlBuildMonster().DeleteOriginAll();
    RebindAndIdle(scene);
    return BPS_RET_true;
}

// Lines the monsters up at once and leaves the merge itself to a sequence that runs over later
// frames. Callers learn of its end through the wait action.
void BPS_JELM_COMBINE_START(kxCScene& scene, std::span<int32_t> scene_ids, int count) {
    // The count is held between 0 and the span's size, so neither a negative nor an excessive one
    // can index outside scene_ids.
    count = std::clamp<int>(count, 0, static_cast<int>(scene_ids.size()));
    btl_ext_func::BtlCharaLineUpSceneID(scene, scene_ids, count);
    BTL_PLAY_SEQ* seq = bps::NewSeq(BPS_JELM_COMBINE);
    if (!seq) return;
    // With 10 ids all 10 are lined up, but only the first 8 go into the sequence and iprm 8 holds
    // 8.
    const int moved = std::min(count, kMergeMax);
    for (int i = 0; i < moved; ++i) seq->iprm[static_cast<size_t>(i)] = bps::Param16(scene_ids[static_cast<size_t>(i)]);
    seq->iprm[8] = static_cast<int16_t>(moved);
    seq->iprm[9] = 0;
    seq->step = 0;
    seq->cnt = 0;
}

// Gathers the targets' scene ids in command order, at most 32, and starts the merge. It returns
// true at once and does not wait for the sequence.
int BPS_JELM_COMBINE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    std::array<int32_t, kTargetsMax> ids{};
    int count = 0;
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        if (count < kTargetsMax) ids[static_cast<size_t>(count++)] = target.target_scene_id;
    });
    BPS_JELM_COMBINE_START(scene, ids, count);
    return BPS_RET_true;
}

// Waits by looking for a running sequence of this kind. It also passes at once when none was
// started.
int BPS_JELM_COMBINE_WAIT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BtlPlaySeq().SearchSeq(BPS_JELM_COMBINE) > 0 ? BPS_RET_WAIT : BPS_RET_true;
}

int BTL_JELM_COMBINE_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const int actor = ctrl_seq.act_scene_id;
    if (const Ref<CCharacter2> chr = bps::Character(scene, actor)) {
        Vec3 ground = chr->GetPosition();
        // Only the height is reset; the monster stays at the x and z where the merge left it, and
        // its base place is taken from there.
        ground.y = 0.0f;
        chr->SetPosition(ground);
        if (BTL_CHARA_INFO* chara = bps::Combatant(actor)) {
            chara->SetBasePos(ground.x, ground.y, ground.z);
            chara->SetBaseRot(chr->GetRotation().y);
        }
    }
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        // The actor can be among its own targets. It is the one that remains, so it must not be
        // deleted with the rest.
        if (target.target_scene_id == actor) return;
        btl_ext_func::BattleDeleteMonster(scene, target.target_scene_id);
        // The monster has to leave the line as well as the scene, because the line is laid out
        // again below and would otherwise still count it.
        btl_putmons::btlPutMons().Delete(target.target_scene_id);
    });
    RebindAndIdle(scene);
    LineOutAgain(scene);
    return BPS_RET_true;
}

namespace {
// Shared by both call actions, which differ only in whether the status effect info is entered for
// each friend. Targets without a combatant record are skipped.
void CallFriends(kxCScene& scene, const VIS_COMMAND_OBJ& command, bool enter_effects) {
    ForEachTarget(command, [&](BTL_ACTION_TARGETINFO& target) {
        const int id = target.target_scene_id;
        BTL_CHARA_INFO* chara = bps::Combatant(id);
        if (!chara) return;
        // The character is changed to the called unit before it joins the line, so the line
        // receives a combatant whose model is already asked for.
        ChangeChara(scene, id, target.target_unit_id);
        btl_putmons::btlPutMons().Add(scene, *chara);
        if (enter_effects) kx_battle::StatusInfoEffectMan().EnterEffectInfo(id);
    });
}
}  // namespace

int BTL_CALL_FRIEND_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    CallFriends(scene, ctrl_seq.vis_com_obj, false);
    return BPS_RET_true;
}

int BTL_CALL_FRIEND2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    CallFriends(scene, ctrl_seq.vis_com_obj, true);
    return BPS_RET_true;
}

int BPS_LOAD_FRIEND2_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    // Refused only when the count is below 1 and there are no records either.
    if (ctrl_seq.vis_com_obj.target_idnum < 1 && ctrl_seq.vis_com_obj.target_info.empty()) return BPS_RET_false;
    BTL_PLAY_SEQ* seq = bps::NewSeq(BPS_LOAD_FRIEND2);
    if (!seq) return BPS_RET_false;
    // The units go one to a parameter slot: more than the slots hold are not read.
    int count = 0;
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        if (count < kFriendsMax) seq->iprm[static_cast<size_t>(count++)] = bps::Param16(target.target_unit_id);
    });
    // Tells the sequence how many parameter slots were filled. It can be lower than the target
    // count, as null records and units beyond the slots are left out.
    seq->cnt = count;
    seq->step = 0;
    return BPS_RET_true;
}

// Passes once no friend-loading sequence is left, which includes the case where none was started.
int BPS_WAIT_LOAD_FRIEND2_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BtlPlaySeq().SearchSeq(BPS_LOAD_FRIEND2) > 0 ? BPS_RET_WAIT : BPS_RET_true;
}

// Changes the actor's unit id and monster data but not its model. Targets with a negative
// metamorphose id are ignored; if several carry one, the last wins.
int BTL_CHANGE_PARAM_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BTL_CHARA_INFO* actor = bps::Combatant(ctrl_seq.act_scene_id);
    if (!actor) return BPS_RET_false;
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        if (target.metamorphose_unit_id >= 0) BecomeCombined(*actor, target.metamorphose_unit_id);
    });
    return BPS_RET_false;
}

int BPS_MT_LOADBG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    // The team's number rides in the fourth target record; a command without one calls no team.
    constexpr int kTeamRecord = 3;
    // The record has index 3, so at least four must be both stated and stored, and the fourth must
    // not be null.
    if (command.target_idnum <= kTeamRecord || command.target_info.size() <= kTeamRecord ||
        !command.target_info[kTeamRecord])
        return BPS_RET_false;
    const int team_no = command.target_info[kTeamRecord]->result_point;
    CBattleCharaMan& chars = kx_battle::btlChrMan();
    // The order is fixed: this call fills the team info from the save, the unit info is built from
    // it, and the battle records are set up after that.
    btl_monsterteam::InitCallMonsterTeamInfo(team_no, kx_main::SaveData().MonsterTeam,
                                             kx_battle_data::btlMonsterTeamInfoEx(), kx_battle_data::btlMonsterID());
    btl_monsterteam::DeleteWendrelInfoForMonsterTeamInfo(chars);
    btl_monsterteam::BuildMonsterTeamUnitInfoEx(kx_battle_data::btlMonsterTeamInfoEx());
    btl_monsterteam::SetMonsterTeamBattleCharaInfo(chars, kx_battle_data::btlMonsterID(),
                                                   kx_battle_data::btlMonsterParam(), 0);
    btl_monsterteam::SavePlayersInfoToMonsterTeamInfo(chars, 0);
    // The motion stack is emptied before the loading sequence is created, so the team's data
    // starts on a free stack.
    kx_battle::btlMainInfo().stack_extmotall.Clear();
    BTL_PLAY_SEQ* seq = bps::NewSeq(BPS_MT_LOADBG);
    if (!seq) return BPS_RET_false;
    seq->iprm[0] = 0;
    return BPS_RET_true;
}

int BPS_MT_LOADBG_WAIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    if (BtlPlaySeq().SearchSeq(BPS_MT_LOADBG) > 0) return BPS_RET_WAIT;
    // Runs on the call that finds the loading finished, so the sequences are matched to objects
    // when the loaded characters are there.
    kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
    return BPS_RET_true;
}

// Places the loaded team, refreshes the group poses, and then shows or hides each member by its
// hit points.
int BPS_MT_PUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    CBattleCharaMan& chars = kx_battle::btlChrMan();
    btl_monsterteam::PutMT(scene);
    chars.UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    std::array<BTL_CHARA_INFO*, kTargetsMax> members{};
    const int n =
        chars.ChooseGroup(static_cast<int>(GROUP_ID::NPC), members, kTargetsMax, true, true, false, -1, false);
    // The returned count is held to 0 to 32, because the array has 32 entries and a negative value
    // would turn into a huge size.
    for (BTL_CHARA_INFO* member : std::span(members).first(static_cast<size_t>(std::clamp(n, 0, kTargetsMax)))) {
        if (!member) continue;
        // A member at 0 hit points is hidden and marked as not alive. For the others just the
        // model is switched on; their alive flag is left alone.
        if (member->GetHp() < 1) {
            scene.ResetActive(SCNID::CHARA, member->scene_id);
            member->alive = false;
        } else {
            scene.SetActive(SCNID::CHARA, member->scene_id);
        }
    }
    return BPS_RET_true;
}

// Takes the monster team off the field and gives the places back to the party. The players are
// registered again before the sync, so that it covers them.
int BPS_MT_DELETE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    CBattleCharaMan& chars = kx_battle::btlChrMan();
    chars.AdjustForBeginRound();
    btl_monsterteam::DeleteMonsterTeam(scene, chars);
    btl_monsterteam::DeleteMonsterTeam_Re_RegistPlayersInfo(chars);
    chars.CharaSyncObjSeqAll(scene);
    for (int member = 0; member < kPartyScenes; ++member) {
        BTL_CHARA_INFO* chara = bps::Combatant(member);
        // Members with no hit points left keep their present state and are not stood up by the
        // team's departure.
        if (!chara || chara->GetHp() <= 0) continue;
        chara->alive = true;
        // The coffin state follows the hit points, and clearing SHADOW_OFF gives the member its
        // shadow back.
        btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].SetCoffinState(chara->GetHp());
        scene.ResetStatus(SCNID::CHARA, member, SCN_ST::SHADOW_OFF);
    }
    return BPS_RET_true;
}

// Runs over many frames and returns WAIT in between: step 0 clears the field monsters, 1 queues
// the file, 2 waits for it and starts the build, 3 drives the build, 4 puts the result in the
// actor's place.
int BPS_MT_COMBINE_FUNC_INTERNAL_MYTEAM(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int monster_id = st_arg.iprm[0];
    CBuildMonster& builder = buildMonster::btlBuildMonster();
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    switch (ctrl_seq.step) {
        case 0: {
            // Only a monster that really went keeps this step for another frame, so that one that stays cannot hold it.
            bool deleted = false;
            for (int id = kMonsterFirst; id <= kMonsterLast; ++id) {
                if (!bps::Character(scene, id)) continue;
                btl_ext_func::BattleDeleteMonster(scene, id);
                deleted = deleted || !bps::Character(scene, id);
            }
            // Takes at least two calls when monsters are present: with three of them, the first
            // call deletes all three and waits, the second deletes none and moves to step 1.
            if (deleted) {
                builder.DeleteOriginAll();
                RebindAndIdle(scene);
            } else {
                ctrl_seq.step = 1;
            }
            return BPS_RET_WAIT;
        }
        case 1: return QueueCombinedStep(ctrl_seq, monster_id);
        case 2:
            // True while the background read is still running, so the build starts on the first
            // call that finds it finished.
            if (!kx_main::kxReadBGSync()) {
                builder.Build(scene, monster_id, info.stack_read, false, false);
                ctrl_seq.step = 3;
            }
            return BPS_RET_WAIT;
        case 3:
            // The builder keeps working from the read stack, which therefore must not be cleared
            // or reused until IsDone reports the end.
            builder.Step(scene, info.stack_read);
            if (builder.IsDone()) ctrl_seq.step = 4;
            return BPS_RET_WAIT;
        case 4: {
            const int actor = ctrl_seq.act_scene_id;
            ChangeChara(scene, actor, monster_id);
            RebindAndIdle(scene);
            // Fetched after the change of character, so the base place below goes to the record
            // that is current then.
            BTL_CHARA_INFO* chara = bps::Combatant(actor);
            const Vec3 place = TurnY({0.0f, 0.0f, kPlaceDepth}, info.field_angle);
            // The own team's merged monster stands at positive depth and looks back across the
            // field. The normal variant uses negative depth and the plain field angle.
            const float turn = Opposite(info.field_angle);
            if (chara) {
                chara->SetBasePos(place.x, place.y, place.z);
                chara->SetBaseRot(turn);
            }
            if (const Ref<CCharacter2> chr = bps::Character(scene, actor)) {
                chr->SetPosition(place);
                chr->SetRotation(0.0f, turn, 0.0f);
                scene.SetActive(SCNID::CHARA, actor);
                scene.SetStatus(SCNID::CHARA, actor, kPlacedStatus);
                scene.SetType(SCNID::CHARA, actor, SCN_TYPE::MONSTER);
                chr->SetMotion(kStand, MTN::NO_INT);
                // Fades in over 20 game frames, by the rate itself rather than its whole part.
                const float step = 1.0f / (kTeamFadeFrames * GameDeltaFrame::MOTSPEED_ADJUSTRATE());
                CObjectDrawFlag& draw = chr->GetDrawFlag();
                draw.AlphaFadeFlag = true;
                draw.DistClipFlag = false;
                draw.AlphaFadeStepOn = step;
                draw.AlphaFadeStepOff = step;
                // Comes after the flag and both steps are set, so the restarted fade runs with the
                // new values.
                chr->ResetAlphaFade();
            }
            kx_battle::btlChrMan().UpdateGroupPoseInfo(info.field_trans, info.world_trans);
            if (chara) BecomeCombined(*chara, monster_id);
            kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
            return BPS_RET_true;
        }
        default: return BPS_RET_WAIT;
    }
}

// Shares step numbers 0 to 2 with the own-team variant but clears the called team instead, and
// loads the character itself in step 2, without the builder.
int BPS_MT_COMBINE_FUNC_INTERNAL_NORMAL(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int monster_id = st_arg.iprm[0];
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    switch (ctrl_seq.step) {
        case 0: {
            bool deleted = false;
            for (int id = kTeamFirst; id <= kTeamLast; ++id) {
                BTL_CHARA_INFO* chara = bps::Combatant(id);
                // A scene id counts only if both its model and its record exist. Others don't set
                // the flag, so they can't keep step 0 going.
                if (!bps::Character(scene, id) || !chara) continue;
                CKXStatusEffectManager& effects = kx_battle::StatusInfoEffectMan();
                // Effects, the character's own sequences and its flush are removed while the
                // character still exists, as they belong to it by id; the character goes last.
                effects.SetStatusEffectScene(id, 0, static_cast<int>(ACTION_SUBSTATUS_E::NULL_));
                effects.DeleteEffectInfo(id);
                chara->DeleteSeq(scene);
                kx_btleffect::DeleteCharaFlushSeq(id);
                scene.DeleteChara(id);
                deleted = true;
            }
            if (deleted) {
                kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
                // The merged monster is loaded into this same stack in step 2, so it is emptied
                // once the team members are gone.
                info.stack_extmotall.Clear();
            } else {
                ctrl_seq.step = 1;
            }
            return BPS_RET_WAIT;
        }
        case 1: return QueueCombinedStep(ctrl_seq, monster_id);
        case 2: {
            if (kx_main::kxReadBGSync()) return BPS_RET_WAIT;
            const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(monster_id);
            const BG_READ_INFO* read =
                data ? file::GetReadBGFile(btl_file::GetCharacterDirFixPath(data->szCHRFileName)) : nullptr;
            // The finished read is looked up by the same path that queued it. Without it, or
            // without monster data, the action ends here and does not wait forever.
            if (!data || !read) return BPS_RET_false;
            const int actor = ctrl_seq.act_scene_id;
            const FileBytePtr pack = read->GetFileBytePtr();
            LoadChrSndInfo& request =
                btl_cmn::RequestLoad(pack, std::string(mloop::chara_build_cfgname), info.stack_extmotall, false);
            scene.LoadChara(actor, info.stack_extmotall, request);
            scene.SetActive(SCNID::CHARA, actor);
            scene.SetStatus(SCNID::CHARA, actor, kPlacedStatus);
            scene.SetType(SCNID::CHARA, actor, SCN_TYPE::MONSTER);
            const Ref<CCharacter2> chr = bps::Character(scene, actor);
            if (chr) {
                // If the sound bank can't be set up, the character keeps the sound ids it has and
                // the merge goes on without a new bank.
                const SND_ID bank = btl_ext_func::SndTranslate(SND_PORT::ENEMY, pack, 0);
                if (bank != snd_def::SND_ERROR) {
                    chr->SetSoundID(bank);
                    chr->SetExSoundID(info.BasicSndID);
                }
            }
            // The file is optional. When present it is registered under the merged monster's id,
            // not under the actor's former one.
            if (const FileBytePtr motinfo = file::GetPackFile(pack, "motinfo.bin"))
                btl_motinfo::btlMotInfoMan().Set(monster_id, motinfo);
            BTL_CHARA_INFO* chara = bps::Combatant(actor);
            if (info.quill != KX_QUILL_MODE::NONE && chara) {
                // In the quill modes the monster hangs on one of the bird's frames, so it is
                // carried along with the bird.
                chara->pfrm_on = info.quill_frame[kQuillMonsterFrame];
                if (chr && chr->stageCharacter) {
                    // Rides the bird: follows nothing yet, with no offsets, and stays when its target goes.
                    const Link<Compliance2> follow = chr->stageCharacter->object().Add<Compliance2>();
                    follow->target = nullptr;
                    follow->affectPosition = follow->affectRotation = follow->affectScale = true;
                    follow->offsetPosition = Vec3(0.0f);
                    follow->offsetRotation = Quat(1.0f, 0.0f, 0.0f, 0.0f);
                    follow->thisDestroyIfCutReference = false;
                }
            }
            // With a field angle of 0 this is z = -100 with heading 0, while the own-team variant
            // gives z = 100 and half a turn.
            const Vec3 place = TurnY({0.0f, 0.0f, -kPlaceDepth}, info.field_angle);
            if (chara) {
                chara->SetBasePos(place.x, place.y, place.z);
                chara->SetBaseRot(info.field_angle);
            }
            if (chr) {
                chr->SetPosition(place);
                chr->SetRotation(0.0f, info.field_angle, 0.0f);
                chr->SetMotion(kStand, MTN::NO_INT);
            }
            if (chara) BecomeCombined(*chara, monster_id);
            kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
            return BPS_RET_true;
        }
        default: return BPS_RET_WAIT;
    }
}

// The variant is chosen anew on each call, so btl_myteam must not change while a combine runs:
// steps 3 and 4 exist only for the own team, and the normal variant would wait on them without
// end.
int BPS_MT_COMBINE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    return kx_battle::btlMainInfo().btl_myteam ? BPS_MT_COMBINE_FUNC_INTERNAL_MYTEAM(scene, ctrl_seq, st_arg)
                                               : BPS_MT_COMBINE_FUNC_INTERNAL_NORMAL(scene, ctrl_seq, st_arg);
}

// Brings the line up to date with the command's results: the dead leave it and the revived return.
// It is laid out again even if no target changed.
int BPS_RESET_PUT_MONSTER_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    CPutMonster& line = btl_putmons::btlPutMons();
    ForEachTarget(ctrl_seq.vis_com_obj, [&](BTL_ACTION_TARGETINFO& target) {
        const int id = target.target_scene_id;
        // Party members have no place in the monster line, so ids 0 to 3 are passed over whatever
        // their reaction.
        if (id <= kPartyScenes - 1) return;
        if (target.reaction == BTL_DMG_REACT::DEAD || target.reaction == BTL_DMG_REACT::DEAD2)
            line.Dead(id);
        else if (target.reaction == BTL_DMG_REACT::HUKKATSU)
            line.Revive(id);
    });
    LineOutAgain(scene);
    return BPS_RET_true;
}

// Raises a flag for the battle script and touches no monster itself, unlike the action above,
// which lays the line out at once.
int BPS_REQCMR_RESET_PUT_MONSTER_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    btl_script2::BtlScript2().put_monster_flg = true;
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
