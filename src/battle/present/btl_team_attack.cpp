/*
 * Runs three staged battle sequences that start one another. Each EZMOS_SET starter takes a
 * sequence from EzMosGetSeq and puts it at step 0; the matching SuperEzMotion function then does
 * one step per call and sets the mode to EZMOS_MODE_NONE when it ends. The triple sword starts the
 * opening, both start the loader, and each waits by asking EzMosSearchSeq whether the other mode
 * is still present. What to load travels through the btl_tmp_obj table, filled before the loader
 * starts. The loader and the sword's sound bank use the same read stack, so their order matters.
 */
#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "engine/core/errors.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"
#include "sound/se/snd_mngr.hpp"

// The triple sword, the opening of team attacks and the temporary battle objects that both load.
namespace kx::btl_motion {
namespace {

constexpr int kMembersMax = 3;
constexpr const char* kMarkFile = "effect/mt_hatudo_kira.chr";
constexpr const char* kBigDamageFile = "effect/mt_daidamege_h.chr";
constexpr const char* kTripleSwordBank = "snd2/sp/SP_403.snd";
constexpr int16_t kEffectType = static_cast<int16_t>(SCN_TYPE::EFFECT);
constexpr MTN kPlayOnce = static_cast<MTN>(6);  // NO_LOOP and NO_INT
constexpr MTN kNoInt = static_cast<MTN>(4);
constexpr int kOpeningCamera = 5;
// Counts of the opening and the triple sword, in calls or frame steps.
constexpr int kMarkCalls = 3, kOpeningRun = 10, kLoadWait = 10, kHitAt = 16, kBigDamageAt = 15, kReturnAt = 20,
              kEndAt = 15;
constexpr float kRunOut = 100.0f, kStrikeGap = 10.0f, kApproachSpeed = 10.0f;
// The impact lands this many game frames after the strikes are laid out.
constexpr float kFirstImpactLead = 16.0f;
constexpr Vec3 kBossStrikePoint{0.0f, 0.0f, 60.0f};
// The loader's area: the file at its front, its copy moved to the end.
constexpr int kLoadAreaUnits = 16'384;
// Half the area, less a byte: a larger file would overlap its own copy.
constexpr int kLargestObjectFile = 131'071;

// The loader's steps are spread over many calls, so what they share is kept here. There is one
// such record, so only one loader may run at a time. src_id is the slot of the last object loaded
// from a file, the source for the copies that follow it.
struct LoaderState {
    mgCStack read_stack, copy_stack;
    FileBytePtr adr;
    int size = 0;
    int src_id = -1;
};
LoaderState& L() { return engine::Immortal<LoaderState>(); }

// A larger file is refused before it is read, so that it is not written past the loader's area either.
bool ObjectFileFits(std::string_view name, int size) {
    // A unit of the area is 16 bytes, so 16,384 units are 262,144 bytes: a file of 131,071 bytes
    // passes and one of 131,072 is refused and reported.
    if (size <= kLargestObjectFile) return true;
    engine::ReportError(file::GetDevFullPath(name),
                        fmt::format("it holds {} bytes, more than the {} that a temporary object's file may hold", size,
                                    kLargestObjectFile));
    return false;
}

int FrameStep() { return engine::ToInt(GameDeltaFrame::MOTSPEED_ADJUSTRATE()); }

// The team: up to three combatants of the first unit's side, live, dead or vanished, none standing aside.
int Members(int unit1_id, std::array<BTL_CHARA_INFO*, kMembersMax>& members) {
    members.fill(nullptr);
    const BTL_CHARA_INFO* const first = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit1_id);
    if (!first) return 0;
    const int n = kx_battle::btlChrMan().ChooseSide(first->IsSide(), members, kMembersMax, true, true, false, -1, true);
    return std::clamp(n, 0, kMembersMax);
}

void SetSideDirections() {
    // Side 0 gets the field angle's direction on the XZ plane and side 1 its opposite: an angle of
    // 0 gives (0, 0, 1) and (0, 0, -1).
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    info.abs_dir[0] = Vec3{std::sin(info.field_angle), 0.0f, std::cos(info.field_angle)};
    info.abs_dir[1] = -info.abs_dir[0];
}

// A member's first attack and the length of its motion in running frames; none without them.
struct Attack {
    // Points into the battle's motion parameters and is not owned; null means that the member has
    // no usable attack and is passed over.
    const KX_ACTION_MOT_ATKINFO* info = nullptr;
    float length = 0.0f;
};
Attack AttackOf(kxCScene& scene, const BTL_CHARA_INFO& member) {
    const BTL_MOTION_PARAM* const param = kx_battle_data::btlActParam().GetBattleActionParam(member.unit_id);
    const Ref<CCharacter2> chara = scene.GetCharacter(member.scene_id);
    if (!param || param->atkinfo_num <= 0 || param->atk_info.empty() || !chara) return {};
    const KX_ACTION_MOT_ATKINFO& first = param->atk_info.front();
    const MOTION_KEY* const key = _GetMotionKey(*chara, first.atk_mot_name);
    if (!key || key->step == 0.0f) return {};
    // Key frames divided by the key's step give the motion's own frames, which are then adjusted
    // to the running rate: keys 10 to 40 at step 0.5 make 60 before the adjustment.
    return {&first, GameDeltaFrame::TSPEED_ADJUSTRATE_F((key->end_key - key->start_key) / key->step)};
}

int Frames(float value) { return engine::ToInt(value); }

}  // namespace

// ---- Temporary objects and motion keys ----

void InitBtlTmpObj(kxCScene& scene) {
    for (BTL_TMP_OBJ& object : btl_tmp_obj()) object.Init(scene);
}

void DeleteBtlTmpObj(kxCScene& scene) {
    for (BTL_TMP_OBJ& object : btl_tmp_obj()) {
        object.Delete(scene);
        object.Init(scene);
    }
}

const MOTION_KEY* _GetMotionKey(CCharacter2& chr, std::string_view motion_name) {
    // KX_MOTID_BASE is searched first, so its key wins over one of the same name in
    // KX_MOTID_BTLBASE. The pointer returned belongs to the motion data; use it at once and do not
    // store it.
    for (const int data_id : {KX_MOTID_BASE, KX_MOTID_BTLBASE}) {
        const Ref<CMotionData> data = chr.GetMotionManager().SearchMotionData(0, data_id);
        if (!data || data->GetMotionKeyIdx(motion_name) == -1) continue;
        return data->GetMotionKey(motion_name).get();
    }
    return nullptr;
}

void CheckBaseMotionGroup(kxCScene& scene, GROUP_ID group_id, MTN mottype) {
    std::array<BTL_CHARA_INFO*, 32> group{};
    const int n =
        kx_battle::btlChrMan().ChooseGroup(static_cast<int>(group_id), group, 32, true, true, false, -1, true);
    for (int i = 0; i < std::clamp(n, 0, 32); ++i)
        if (group[static_cast<size_t>(i)])
            btl_ext_func::SetBaseMotion(scene, group[static_cast<size_t>(i)]->scene_id, mottype);
}

// ---- Starters ----

int EZMOS_SET_TRIPLE_SWORD(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    EZMOS_SEQ* const seq = EzMosGetSeq();
    if (!seq || !arg.visobj) return -1;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // Step 5 of the sequence takes the impact's target from here, not from the sequence's own
    // vis_obj.
    info.vis_com_obj = arg.visobj;
    seq->vis_obj = arg.visobj;
    seq->mode = EZMOS_MODE_TRIPLE_SWORD;
    seq->seq_step = seq->cnt_step = seq->attack_step = seq->attack_max = 0;
    seq->val[0] = 0;
    const VIS_COMMAND_OBJ& command = *arg.visobj;
    seq->unit1_id = command.act_scene_id;
    seq->unit2_id =
        !command.target_info.empty() && command.target_info[0] ? command.target_info[0]->target_scene_id : -1;
    seq->unit1 = scene.GetCharacter(seq->unit1_id);
    seq->unit2 = scene.GetCharacter(seq->unit2_id);
    seq->act = btl_ext_func::GetBtlMotionParam(seq->unit1_id);
    seq->def = btl_ext_func::GetBtlMotionParam(seq->unit2_id);
    info.turn_end_flg = false;
    return 0;
}

int EZMOS_SET_TEAM_ATTACK_START(kxCScene& /*scene*/, EZMOS_SEQ_ARG& arg) {
    EZMOS_SEQ* const seq = EzMosGetSeq();
    if (!seq || !arg.visobj) return -1;
    const VIS_COMMAND_OBJ& command = *arg.visobj;
    seq->unit1_id = command.act_scene_id;
    seq->unit2_id =
        !command.target_info.empty() && command.target_info[0] ? command.target_info[0]->target_scene_id : -1;
    seq->mode = EZMOS_MODE_TEAM_ATTACK_START;
    seq->seq_step = 0;
    return 0;
}

int EZMOS_SET_LOAD_TMP_OBJ(kxCScene& /*scene*/, EZMOS_SEQ_ARG& /*arg*/) {
    EZMOS_SEQ* const seq = EzMosGetSeq();
    if (!seq) return -1;
    // The loader takes no argument: it works through btl_tmp_obj from index 0, so the caller fills
    // that table first.
    seq->mode = EZMOS_MODE_LOAD_TMP_OBJ;
    seq->seq_step = 0;
    return 0;
}

// ---- The team-attack opening ----

void SuperEzMotionTeamAttackStart(kxCScene& scene, EZMOS_SEQ& seq) {
    // The steps run 0, 1, then 2 and 3 in turn for each member, then 4 and 5. The members are
    // chosen again on each call, so no pointer to one is held between calls.
    SetSideDirections();
    std::array<BTL_CHARA_INFO*, kMembersMax> members{};
    const int n = Members(seq.unit1_id, members);
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    switch (seq.seq_step) {
        case 0: {
            // Entries left from an earlier use would be loaded too, since the loader goes on until
            // an entry has no file name. The marks share one file, so it is read once and copied
            // for the other members.
            InitBtlTmpObj(scene);
            for (int k = 0; k < n; ++k) btl_tmp_obj()[static_cast<size_t>(k)].Set(kMarkFile, kEffectType);
            EZMOS_SEQ_ARG loader;
            EZMOS_SET_LOAD_TMP_OBJ(scene, loader);
            MapLightAnime().LightAnimeSet(BTLMAP_LIGHT_ANIM::DARK_0, 1);
            seq.seq_step = 1;
            break;
        }
        case 1: {
            if (EzMosSearchSeq(EZMOS_MODE_LOAD_TMP_OBJ)) break;
            btl_script2::BtlScript2().RunScript(scene, kOpeningCamera, true);
            kx_battle::btlChrMan().ResetBasePosCmdAll(scene, false);
            if (const BTL_CHARA_INFO* const first = kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.unit1_id))
                CheckBaseMotionGroup(scene, first->group_id, kNoInt);
            // The opponents are hidden during the opening; the triple sword shows them again in
            // its step 3.
            if (const BTL_CHARA_INFO* const second = kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.unit2_id))
                kx_battle::btlChrMan().SetCharaDrawSide(scene, second->IsSide(), false);
            seq.cnt_step = 0;
            seq.val[0] = 0;
            seq.seq_step = 2;
            break;
        }
        case 2: {
            // val[0] is the member whose mark is next. With no members the sequence goes straight
            // to step 4.
            const int k = seq.val[0];
            if (k >= n) {
                seq.seq_step = 4;
                break;
            }
            const int slot = btl_playseq::BTL_TMP_OBJ_EFF_TOP_ID + k;
            const Ref<CCharacter2> mark = scene.GetCharacter(slot);
            // The loader has finished by now: a mark that did not load never comes, and the member goes unmarked.
            if (!mark) {
                seq.cnt_step = 0;
                seq.seq_step = 3;
                break;
            }
            Vec3 position{};
            if (k < n && members[static_cast<size_t>(k)]) members[static_cast<size_t>(k)]->GetBasePosCmd(position);
            const BTL_CHARA_INFO* const first = kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.unit1_id);
            // On side 1 the mark is raised by the height listed for the first unit, and that
            // height serves for the whole team.
            if (first && first->IsSide() == 1)
                position.y += static_cast<float>(kx_battle_data::btlMonsterID().GetHeight(first->unit_id));
            mark->SetPosition(position);
            mark->ResetMotion();
            mark->SetMotion("立ち", kPlayOnce);
            scene.SetActive(SCNID::CHARA, slot);
            // snd_se_id must already hold the technique's bank; the triple sword loads it before
            // it starts the opening.
            snd_mngr::sndSePlay(info.snd_se_id, 0);
            seq.cnt_step = 0;
            seq.seq_step = 3;
            break;
        }
        case 3:
            // This counts calls, not frame steps: after a mark, three calls return here and the
            // fourth goes on, leaving cnt_step at 4.
            if (seq.cnt_step++ < kMarkCalls) break;
            ++seq.val[0];
            seq.seq_step = seq.val[0] < n ? 2 : 4;
            break;
        case 4: {
            // The count goes on from the 4 that step 3 left, so at one step per call six more
            // calls reach 10. Without members it starts from 0 and takes ten.
            seq.cnt_step += FrameStep();
            if (seq.cnt_step < kOpeningRun) break;
            const BTL_CHARA_INFO* const first = kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.unit1_id);
            const Vec3 out = first ? info.abs_dir[static_cast<size_t>(first->IsSide() & 1)] : Vec3{};
            float sum = 0.0f;
            for (int k = 0; k < n; ++k) {
                BTL_CHARA_INFO* const member = members[static_cast<size_t>(k)];
                if (!member) continue;
                const Attack attack = AttackOf(scene, *member);
                const Ref<CCharacter2> chara = scene.GetCharacter(member->scene_id);
                if (!attack.info || !chara) continue;
                // This local L is the motion's length and hides the loader's function L() inside
                // the loop.
                const float L = attack.length;
                chara->SetMotion(attack.info->atk_mot_name, kPlayOnce);
                Vec3 base{};
                member->GetBasePosCmd(base);
                if (member->seq) {
                    // The attack's steps are shares of its motion's length. With a length of 60, a
                    // start of 0.2 and a move of 0.3, the member waits 12 frames in place and then
                    // covers 100 units in 18.
                    member->seq->PosDelay(Frames(L * attack.info->GetStartStep()));
                    member->seq->Move(base + kRunOut * out, Frames(L * attack.info->GetMoveStep()), 0);
                }
                sum += L * attack.info->GetStartStep();
            }
            // The closing wait is the mean start delay over n members, where one passed over
            // counts as 0: delays of 12 and 18 and one such member give 30 / 3 = 10. The test on n
            // avoids a division by zero.
            seq.cnt_step = n > 0 ? Frames(sum / static_cast<float>(n)) : 0;
            seq.seq_step = 5;
            break;
        }
        case 5:
            if (seq.cnt_step-- > 0) break;
            MapLightAnime().End();
            DeleteBtlTmpObj(scene);
            // A sequence waiting for the opening goes on once this mode is gone, so the table is
            // cleared before it: the triple sword fills the same table next.
            seq.mode = EZMOS_MODE_NONE;
            break;
        default: break;
    }
}

// ---- The triple sword ----

void SuperEzMotionTripleSword(kxCScene& scene, EZMOS_SEQ& seq) {
    // Steps 0 and 1 load the sounds, 2 waits for the opening, 3 waits for the damage effect and
    // lays out the strikes, 4 and 5 carry the hit and the impact, and 6 and 7 bring the team back.
    // The timing rests on step 3: each motion is advanced so that its first impact falls 16 game
    // frames later, which is when step 4 calls Hit.
    SetSideDirections();
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    std::array<BTL_CHARA_INFO*, kMembersMax> members{};
    const int n = Members(seq.unit1_id, members);
    BTL_ACTION_TARGETINFO* const first_target =
        seq.vis_obj && !seq.vis_obj->target_info.empty() ? seq.vis_obj->target_info[0].get() : nullptr;
    const int target_id = first_target ? first_target->target_scene_id : -1;
    BTL_CHARA_INFO* const target = kx_battle::btlChrMan().GetCharaInfoPtrScene(target_id);
    switch (seq.seq_step) {
        case 0: {
            mgCStack& read = info.stack_read;
            L().adr = FileBytePtr{read.GetAddress(), kTripleSwordBank, 0};
            file::StartReadBG();
            // A bank larger than the free read memory goes unread: the technique plays without its sounds.
            if (!kx_battle::FitsReadAt(read, kTripleSwordBank) || !file::LoadFileBG(kTripleSwordBank, L().adr))
                L().adr = {};
            seq.seq_step = 1;
            break;
        }
        case 1: {
            if (kx_main::kxReadBGSync()) break;
            const BG_READ_INFO* const read = file::GetReadBGFile(kTripleSwordBank);
            // The bank has to reach the sound manager before the opening starts: the opening plays
            // from snd_se_id, and its loader clears the read memory that the bank lies in.
            if (read && read->read_size > 0)
                info.snd_se_id = snd_mngr::sndLoadSound(SND_PORT::SP, read->GetFileBytePtr());
            EZMOS_SEQ_ARG opening;
            opening.visobj = seq.vis_obj;
            EZMOS_SET_TEAM_ATTACK_START(scene, opening);
            seq.seq_step = 2;
            break;
        }
        case 2:
            if (EzMosSearchSeq(EZMOS_MODE_TEAM_ATTACK_START)) break;
            InitBtlTmpObj(scene);
            btl_tmp_obj()[0].Set(kBigDamageFile, kEffectType);
            {
                EZMOS_SEQ_ARG loader;
                EZMOS_SET_LOAD_TMP_OBJ(scene, loader);
            }
            seq.cnt_step = 0;
            seq.seq_step = 3;
            break;
        case 3: {
            seq.cnt_step += FrameStep();
            // Both have to be met: at least 10 steps, and the loader finished. The count also runs
            // while the loader works, so the two waits overlap instead of adding up.
            if (seq.cnt_step < kLoadWait || EzMosSearchSeq(EZMOS_MODE_LOAD_TMP_OBJ)) break;
            kx_battle::btlChrMan().ResetBasePosAtKAll(scene, false);
            if (target) kx_battle::btlChrMan().SetCharaDrawSide(scene, target->IsSide(), true);
            // The members strike from directions spread evenly round the target: three are 120
            // degrees apart, two stand opposite each other. Without members the matrix stays the
            // identity, which avoids a division by zero.
            const Mat4 turn =
                n > 0 ? mg_calc::mgRotMatrixY(mg_calc::mgAngleLimit(6.2831855f / static_cast<float>(n))) : Mat4{1.0f};
            Vec3 D = target ? info.abs_dir[static_cast<size_t>(target->IsSide() & 1)] : Vec3{};
            const float F0 = GameDeltaFrame::TSPEED_ADJUSTRATE_F(kFirstImpactLead);
            for (int k = 0; k < n; ++k) {
                BTL_CHARA_INFO* const member = members[static_cast<size_t>(k)];
                if (!member) continue;
                member->ResetSeq(scene);
                const Attack attack = AttackOf(scene, *member);
                const Ref<CCharacter2> chara = scene.GetCharacter(member->scene_id);
                if (!attack.info || !chara) continue;
                const float Lm = attack.length;
                chara->SetMotion(attack.info->atk_mot_name, kPlayOnce);
                // The motion skips ahead by F so that its impact comes F0 frames from now,
                // whatever its length. With a length of 60, an impact at 0.5 and F0 of 16, F is 30
                // - 16 = 14.
                const float F = Lm * attack.info->impact_frm[0] - F0;
                chara->Step(F);
                Vec3 Q{};
                float G = 0.0f;
                // In this case the aim is a fixed point in the target's top frame and the member's
                // own length sets the distance; otherwise it is the target's base attack position
                // and the distance between the two. Without a target Q stays zero here.
                if (btl_ext_func::CheckMalgrim()) {
                    const Ref<CCharacter2> struck = scene.GetCharacter(target_id);
                    if (struck && struck->GetTopFrame()) Q = struck->GetTopFrame()->GetWorldPosition(kBossStrikePoint);
                    G = btl_ext_func::GetBtlChrLength(scene, member->scene_id);
                } else {
                    if (target) target->GetBasePosAtk(Q);
                    G = target ? btl_ext_func::GetBtlDistance(scene, *member, *target) : 0.0f;
                }
                Q += D * (G + kStrikeGap);
                // M is what is left of the start and move phases after the skip. Continuing the
                // numbers above with a start of 0.1 and a move of 0.3, M is 6 + 18 - 14 = 10, so
                // the member begins 100 units beyond Q and reaches it in 10 frames.
                const float M = Lm * attack.info->GetStartStep() + Lm * attack.info->GetMoveStep() - F;
                if (M > 0.0f) {
                    chara->SetPosition(Q + D * (M * kApproachSpeed));
                    if (member->seq) {
                        member->seq->Move(Q, Frames(M), 0);
                        member->seq->PosDelay(Frames(Lm * attack.info->GetAtkStep()));
                    }
                } else {
                    // The skip used up the whole approach, so the member begins at Q and the
                    // overshoot shortens its hold: M of -4 and an attack phase of 15 leave 11
                    // frames.
                    chara->SetPosition(Q);
                    if (member->seq) member->seq->PosDelay(Frames(Lm * attack.info->GetAtkStep() + M));
                }
                if (member->seq) member->seq->Move(Q + D * kRunOut, Frames(Lm * attack.info->GetBackStep()), 0);
                chara->SetRotation(0.0f, std::atan2(-D.x, -D.z), 0.0f);
                // The turn is made only after a member was placed, so one passed over leaves its
                // direction to the next. The w of 0 applies the rotation alone.
                D = Vec3{turn * Vec4{D, 0.0f}};
            }
            btl_script2::BtlScript2().NextCut();
            seq.cnt_step = 0;
            seq.seq_step = 4;
            break;
        }
        case 4:
            seq.cnt_step += FrameStep();
            if (seq.cnt_step < kHitAt) break;
            if (seq.vis_obj && first_target) btl_playseqfunc::Hit(scene, seq.vis_obj->act_scene_id, first_target);
            seq.cnt_step = 0;
            seq.seq_step = 5;
            break;
        case 5: {
            seq.cnt_step += FrameStep();
            if (seq.cnt_step < kBigDamageAt) break;
            const int slot = btl_playseq::BTL_TMP_OBJ_EFF_TOP_ID;
            // An effect that did not load is left out; the sound, the impact and the message still
            // follow.
            if (const Ref<CCharacter2> big = scene.GetCharacter(slot)) {
                big->SetMotion("ダメージ", kPlayOnce);
                scene.SetActive(SCNID::CHARA, slot);
                Vec3 at{};
                if (target) target->GetBasePosAtk(at);
                big->SetPosition(at);
            }
            snd_mngr::sndSePlay(info.snd_se_id, 1);
            const Ref<VIS_COMMAND_OBJ>& now = info.vis_com_obj;
            if (now && !now->target_info.empty() && now->target_info[0])
                btl_playseqfunc::Impact(scene, now->act_scene_id, now->target_info[0].get(), false);
            kx_battle::BtlMess().StepNext(1);
            seq.cnt_step = 0;
            seq.seq_step = 6;
            break;
        }
        case 6: {
            seq.cnt_step += FrameStep();
            if (seq.cnt_step < kReturnAt) break;
            for (int k = 0; k < n; ++k) {
                BTL_CHARA_INFO* const member = members[static_cast<size_t>(k)];
                if (!member) continue;
                member->ResetSeq(scene);
                // Step 3 turned the members towards the target, so their base rotation is put
                // back.
                if (const Ref<CCharacter2> chara = scene.GetCharacter(member->scene_id))
                    chara->SetRotation(0.0f, member->pos_info.baserot, 0.0f);
            }
            if (const Ref<CCharacter2> struck = scene.GetCharacter(target_id); struck && target)
                struck->SetRotation(0.0f, target->pos_info.baserot, 0.0f);
            kx_battle::btlChrMan().ResetBasePosAtKAll(scene, true);
            btl_script2::BtlScript2().NextCut();
            seq.cnt_step = 0;
            seq.seq_step = 7;
            break;
        }
        case 7: {
            for (int k = 0; k < n; ++k) {
                const BTL_CHARA_INFO* const member = members[static_cast<size_t>(k)];
                const Ref<CCharacter2> chara = member ? scene.GetCharacter(member->scene_id) : nullptr;
                // The attack motions do not loop, so a member goes back to its base motion as soon
                // as its own has ended; the others are switched when the step ends.
                if (chara && chara->CheckMotionEnd()) btl_ext_func::SetBaseMotion(scene, member->scene_id, kNoInt);
            }
            seq.cnt_step += FrameStep();
            if (seq.cnt_step < kEndAt) break;
            DeleteBtlTmpObj(scene);
            for (int k = 0; k < n; ++k) {
                BTL_CHARA_INFO* const member = members[static_cast<size_t>(k)];
                if (!member) continue;
                member->ResetSeq(scene);
                btl_ext_func::SetBaseMotion(scene, member->scene_id, kNoInt);
            }
            seq.mode = EZMOS_MODE_NONE;
            break;
        }
        default: break;
    }
}

// ---- The temporary-object loader ----

void SuperEzMotionLoadTmpObj(kxCScene& scene, EZMOS_SEQ& seq) {
    // Step 0 sets up the area, 1 requests a file, 2 builds the object, 3 chooses the next entry, 4
    // copies and 5 finishes. cnt_step is the table index k, read once before the switch, so a
    // change made by a step counts from the next call.
    LoaderState& l = L();
    const int k = seq.cnt_step;
    auto& objects = btl_tmp_obj();
    switch (seq.seq_step) {
        case 0: {
            mgCStack& read = kx_battle::btlMainInfo().stack_read;
            // Whatever the read stack held is given up here, so nobody may still be reading into
            // it or using it.
            read.Clear();
            l.read_stack.Init();
            l.copy_stack.Init();
            // The area must hold the file and its copy; a smaller read stack loads nothing.
            if (read.GetSize() >= kLoadAreaUnits) {
                l.read_stack.SetBuffer(read.GetTopAddress(), kLoadAreaUnits);
                l.copy_stack.SetBuffer(read.GetTopAddress(), kLoadAreaUnits);
            }
            seq.cnt_step = 0;
            seq.seq_step = 1;
            break;
        }
        case 1: {
            const std::string& name = objects[static_cast<size_t>(std::clamp(k, 0, BTL_TEMP_OBJ_NUM - 1))].filename;
            l.size = file::GetFileSize(name);
            l.adr = FileBytePtr{l.read_stack.GetAddress(), name, 0};
            // The tests run from left to right, so a file that does not fit is not requested. An
            // empty adr tells step 2 that there is nothing to build.
            if (l.read_stack.GetSize() == 0 || !ObjectFileFits(name, l.size) || !file::LoadFileBG(name, l.adr))
                l.adr = {};
            seq.seq_step = 2;
            break;
        }
        case 2: {
            if (file::ReadBGSync()) break;
            const int slot = btl_playseq::BTL_TMP_OBJ_EFF_TOP_ID + k;
            BTL_TMP_OBJ& object = objects[static_cast<size_t>(std::clamp(k, 0, BTL_TEMP_OBJ_NUM - 1))];
            // The slot and its texture block are emptied even when no file came, so an object from
            // an earlier use cannot show up in its place.
            scene.DeleteChara(slot);
            mglib::mgGetTextureManager().DeleteBlock(btl_playseq::BTL_TMP_OBJ_EFF_TEXB_TOP_NO + k);
            const BG_READ_INFO* const read = l.adr.filepath.empty() ? nullptr : file::GetReadBGFile(l.adr.filepath);
            // A file over half the area would overlap its own copy at the end: it is refused and the object stays
            // empty.
            const bool fits = read && read->read_size > 0 && l.size > 0 && l.size <= kLargestObjectFile;
            if (fits) {
                const FileBytePtr data = read->GetFileBytePtr();
                if (scene.LoadChara(slot, data, std::string(mloop::chara_build_cfgname), l.read_stack, false) >= 0) {
                    scene.SetType(SCNID::CHARA, slot, static_cast<SCN_TYPE>(object.scene_type));
                    object.tex_no = static_cast<int16_t>(btl_playseq::BTL_TMP_OBJ_EFF_TEXB_TOP_NO + k);
                    object.scene_id = slot;
                    l.src_id = slot;
                }
            }
            seq.seq_step = 3;
            break;
        }
        case 3: {
            // Neighbours with the same file are copied instead of read again, while a name that
            // returns after a different one is read anew. Three marks give steps 0, 1, 2, 3, 4, 3,
            // 4, 3, 5. An empty name or the end of the table stops the loader.
            const int next = k + 1;
            seq.cnt_step = next;
            if (next <= BTL_TEMP_OBJ_NUM - 1 && !objects[static_cast<size_t>(next)].filename.empty()) {
                seq.seq_step =
                    objects[static_cast<size_t>(next)].filename == objects[static_cast<size_t>(k)].filename ? 4 : 1;
            } else {
                seq.seq_step = 5;
            }
            break;
        }
        case 4: {
            const int slot = btl_playseq::BTL_TMP_OBJ_EFF_TOP_ID + k;
            BTL_TMP_OBJ& object = objects[static_cast<size_t>(std::clamp(k, 0, BTL_TEMP_OBJ_NUM - 1))];
            object.scene_id = slot;
            if (l.src_id >= 0 && scene.CopyChara(slot, l.src_id, &l.read_stack) >= 0)
                scene.SetType(SCNID::CHARA, slot, static_cast<SCN_TYPE>(object.scene_type));
            seq.cnt_step = k;
            seq.seq_step = 3;
            break;
        }
        case 5:
            // The memory belongs to the battle's read stack, so the loader lets go of it before
            // its mode is cleared and waiting sequences go on.
            l.read_stack.SetBuffer(nullptr, 0);
            l.copy_stack.SetBuffer(nullptr, 0);
            seq.mode = EZMOS_MODE_NONE;
            break;
        default: break;
    }
}

}  // namespace kx::btl_motion
