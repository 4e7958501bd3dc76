// When each target of a visual command is struck: at fixed intervals, paced by the battle messages, in step with
// the message that names the target, or after a delay; and the impact effects placed on the struck.

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "engine/render/camera.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

using R = BTL_DMG_REACT;

// Number of rows in the player's impact tables (effect names, positions, rotations, motions and
// delays). A category is the row index into all of them, and each row has two effect names.
constexpr int kImpactCategories = 5;
// The parameter slots of an impact sequence that hold the next copy of its first and second effect name.
constexpr int kCopyFirst = 2;

// Which impact-effect categories a reaction shows; category 0 goes with every impact.
std::array<bool, kImpactCategories> Categories(const BTL_ACTION_TARGETINFO& inf) {
    std::array<bool, kImpactCategories> c{};
    c[0] = true;
    switch (inf.reaction) {
        case R::STATUS_CHNG:
        case R::MP_DAMAGE: c[1] = true; break;
        case R::HEAL:
        case R::MP_HEAL: c[2] = true; break;
        case R::STEAL_GOLD:
        case R::STEAL_ITEM: c[3] = true; break;
        case R::NODMG:
        case R::NODMG2:
        case R::DMG:
        case R::DMG2: c[4] = true; break;
        case R::DEAD:
        case R::DEAD2:
            // A death adds category 4 as well, and category 1 only if add_point is not positive: 0
            // gives categories 0, 1 and 4, while 5 gives 0 and 4.
            c[4] = true;
            c[1] = inf.add_point <= 0;
            break;
        default: break;
    }
    return c;
}

// The active camera's place in game units; the origin while there is none.
Vec3 CameraPosition() {
    const Link<engine::Camera> camera = active_camera::StageCamera();
    return camera ? Conversion::ToKX3Pos(camera->object().localPosition()) : Vec3(0.0f);
}

bool IsMessageBusy() { return kx_battle::BtlMess().IsBusy(); }

}  // namespace

// Builds an offset in the character's own frame, then turns it by its yaw and adds its position.
// With no such character pos is left at the origin, so callers look the character up first.
void GetImpactEffPos(kxCScene& scene, int scene_id, Vec3& pos, int type) {
    pos = Vec3(0.0f);
    Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (!chara) return;
    Vec3 offset(0.0f);
    // Half the height plus the flying height puts the effect at mid-body even for a target
    // hovering above its position.
    if (type == EFF_POS_TGT_CTR || type == EFF_POS_TGT_CTR_F)
        offset.y = btl_ext_func::GetBtlChrHeight(scene, scene_id) * 0.5f + btl_ext_func::GetBtlChrFly(scene_id);
    if (type == EFF_POS_TGT_F || type == EFF_POS_TGT_CTR_F) offset.z = btl_ext_func::GetBtlChrLength(scene, scene_id);
    const float yaw = chara->GetRotation().y;
    // Rotation about the vertical axis in which yaw 0 faces +z. At a yaw of PI/2 an offset of (0,
    // h, l) becomes (l, h, 0).
    const Vec3 turned(offset.x * std::cos(yaw) + offset.z * std::sin(yaw), offset.y,
                      -offset.x * std::sin(yaw) + offset.z * std::cos(yaw));
    pos = chara->GetPosition() + turned;
}

// Gives the target's own rotation, or with EFF_ROT_TGT_R the same with the yaw turned half round.
// It is zero when the character is absent.
void GetImpactEffRot(kxCScene& scene, int scene_id, Vec3& rot, int type) {
    rot = Vec3(0.0f);
    Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (!chara) return;
    rot = chara->GetRotation();
    if (type == EFF_ROT_TGT_R) rot.y = mg_calc::mgAngleLimit(rot.y + mg_calc::PI);
}

// Plays the effects for one reaction: for each category that applies, up to two named effects are
// placed on the target and their motion started. It changes no hit result; that is left to Impact,
// which callers run separately.
void ImpactEffect(kxCScene& scene, BTL_ACTION_TARGETINFO* tgt_inf, BTL_PLAY_SEQ& seq) {
    if (!tgt_inf) return;
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    const auto categories = Categories(*tgt_inf);
    const int target = tgt_inf->target_scene_id;
    const ACTION_LIST_E action = seq.vis_com_obj.action_tagid;
    const bool face_camera = action != action_list::MAHI_ATTACK && action != action_list::KONRAN_ATTACK;
    for (int i = 0; i < kImpactCategories; ++i) {
        if (!categories[i]) continue;
        for (int j = 0; j < 2; ++j) {
            const std::string& name = player.impact_eff[i][j];
            if (name.empty()) continue;
            std::array<int, btl_playseq::BTL_TMP_OBJ_NUM> ids{};
            const int found = player.SearchTmpObjID(name, ids);
            // Skipping here also keeps the modulo below from dividing by zero.
            if (found <= 0) continue;
            // One counter serves this name slot in every category, whose names have different numbers of copies.
            const int copy = ((seq.iprm[kCopyFirst + j] % found) + found) % found;
            const int effect_id = ids[copy];
            Ref<CCharacter2> effect = scene.GetCharacter(effect_id);
            if (!effect) continue;
            Vec3 pos, rot;
            // In steal mode the target may already have left the scene, so the stored position and
            // rotation for this name slot stand in for it. Outside steal mode a missing target
            // gets no effect.
            if (player.steal_mode) {
                if (scene.GetCharacter(target)) {
                    GetImpactEffPos(scene, target, pos, player.impact_eff_pos[i]);
                    GetImpactEffRot(scene, target, rot, player.impact_eff_rot[i]);
                } else {
                    pos = player.steal_tgt_pos[j];
                    rot = player.steal_tgt_rot[j];
                }
            } else {
                if (!scene.GetCharacter(target)) continue;
                GetImpactEffPos(scene, target, pos, player.impact_eff_pos[i]);
                GetImpactEffRot(scene, target, rot, player.impact_eff_rot[i]);
                // Overrides the yaw taken from the target. The argument order of atan2 matches the
                // yaw convention of GetImpactEffPos: a camera straight along +x gives PI/2.
                if (face_camera) {
                    const Vec3 cam = CameraPosition();
                    rot.y = mg_calc::mgAngleLimit(std::atan2(cam.x - pos.x, cam.z - pos.z));
                    kx_battle::AddDelayRotate(effect_id);
                }
            }
            effect->SetPosition(pos);
            effect->SetRotation(rot);
            effect->ResetMotion();
            const std::string motion = player.impact_mot[i];
            BPS_CHARA_MOTION_START(scene, effect_id, std::span<const std::string>(&motion, 1), 1,
                                   player.impact_eff_delay[i]);
            // The next impact takes the next copy, so blows close together do not restart the same
            // object. With three copies, slot value 2 plays copy 2 and stores 0. The slot moves on
            // only when an effect was really started.
            seq.iprm[kCopyFirst + j] = static_cast<int16_t>((copy + 1) % found);
        }
    }
}

// Applies the self reactions together with the blow. Clearing the count stops the caller's own
// self-reaction loop from applying them a second time, which works because vis is passed by
// reference.
void MiracleSwordInstantImpact(kxCScene& scene, int act_scene_id, VIS_COMMAND_OBJ& vis) {
    if (vis.action_tagid != action_list::MIRACLE_SWORD || vis.selfreaction_num <= 0) return;
    for (int i = 0; i < vis.selfreaction_num; ++i) Impact(scene, act_scene_id, Self(vis, i), true);
    vis.selfreaction_num = 0;
}

// Shows the second target's effect along with the first's. Clearing iprm[1], the number of targets
// to strike, makes BPS_IMPACT2_RUN start no more blows and finish once the current target's
// messages are through.
void StealItemActionInstantImpact(kxCScene& scene, int /*act_scene_id*/, BTL_PLAY_SEQ& seq) {
    const VIS_COMMAND_OBJ& vis = seq.vis_com_obj;
    if (vis.action_tagid != action_list::OO_DOROBOU_KAMA && vis.action_tagid != action_list::NUSUTTO_GARI) return;
    if (vis.target_idnum <= 1) return;
    ImpactEffect(scene, Target(vis, 1), seq);
    seq.iprm[1] = 0;
}

// Strikes at once for a delay below 1; otherwise hands the blow to a sequence of its own, so the
// calling sequence can go on to other targets meanwhile.
void BPS_DELAY_IMPACT_START(kxCScene& scene, int act_scene_id, VIS_COMMAND_OBJ& vis, int tgt_idx, int delay) {
    if (delay < 1) {
        Impact(scene, act_scene_id, Target(vis, tgt_idx), false);
        MiracleSwordInstantImpact(scene, act_scene_id, vis);
        return;
    }
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return;
    seq->Init();
    seq->seq_id = BPS_DELAY_IMPACT;
    // The delayed blow works on its own copy of the command and a fixed target index, because the
    // caller's step moves on before it lands.
    seq->vis_com_obj.Copy(vis);
    seq->act_scene_id = act_scene_id;
    seq->iprm[0] = ClampToParam(GameDeltaFrame::TIMESPEED_ADJUSTRATE(delay));
    seq->iprm[1] = ClampToParam(tgt_idx);
}

int BPS_DELAY_IMPACT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    // Counts calls rather than FrameStep, since the delay was already adjusted for game speed at
    // the start. A stored 3 strikes on the third call; 1 or less strikes on the first.
    --seq.iprm[0];
    if (seq.iprm[0] < 1) {
        Impact(scene, seq.act_scene_id, Target(seq.vis_com_obj, seq.iprm[1]), false);
        seq.End();
    }
    return BPS_RET_true;
}

int BPS_IMPACT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    VIS_COMMAND_OBJ& vis = seq.vis_com_obj;
    // Looping lets an interval of 0 strike every target in a single call. With an interval of 10
    // and a FrameStep of 1, blows land ten calls apart.
    for (;;) {
        // Tested before the wait, so the self reactions follow the last blow in the same call
        // instead of sitting out another interval.
        if (seq.step >= vis.target_idnum) {
            for (int i = 0; i < vis.selfreaction_num; ++i) {
                Impact(scene, seq.act_scene_id, Self(vis, i), true);
                player.MesNext();
            }
            seq.End();
            return BPS_RET_true;
        }
        if (seq.cnt >= 1) {
            seq.cnt -= FrameStep();
            return BPS_RET_true;
        }
        // A negative interval means a single blow on the player's shared target_index, after which
        // the sequence ends. The index advances for a later sequence only while the flag is set
        // and target_index_impact_add has some left.
        if (seq.iprm[0] < 0) {
            Impact(scene, seq.act_scene_id, Target(vis, player.target_index), false);
            if (player.target_index_impact_flg && player.target_index_impact_add > 0) {
                ++player.target_index;
                --player.target_index_impact_add;
            }
            player.MesNext();
            seq.End();
            return BPS_RET_true;
        }
        Impact(scene, seq.act_scene_id, Target(vis, seq.step), false);
        player.MesNext();
        ++seq.step;
        seq.cnt = seq.iprm[0];
    }
}

// Paces blows by messages. iprm[0] is the interval between targets, iprm[1] the number of targets,
// iprm[4] the blow's delay, iprm[5] the current target's message count, iprm[6] the messages
// already advanced for it, and iprm[7] the busy passes still let through.
int BPS_IMPACT2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    VIS_COMMAND_OBJ& vis = seq.vis_com_obj;
    if (seq.cnt >= 1) {
        seq.cnt -= FrameStep();
        return BPS_RET_true;
    }
    // With iprm[7] at 2, two passes go ahead although a message is busy and the third waits.
    if (IsMessageBusy()) {
        const int left = seq.iprm[7];
        --seq.iprm[7];
        if (left < 1) return BPS_RET_true;
    }
    // The command's own lines that come before its effect (a critical blow's notice, one who steps in to shield
    // another) are read out one by one before the first blow lands, each once the queue has taken up the one before,
    // so that the number pops with the line that tells it.
    if (seq.step == 0 && seq.iprm[6] == 0 && seq.iprm[kImpact2ToldBefore] > 0 && player.mes_stack > 0)
        return BPS_RET_true;
    if (seq.step == 0 && seq.iprm[6] == 0 && seq.iprm[kImpact2ToldBefore] < vis.msg_cnt_be) {
        ++seq.iprm[kImpact2ToldBefore];
        player.MesNext();
        return BPS_RET_true;
    }
    // The blow goes with the target's first message only; later passes just advance the text. The
    // effect starts now even if the blow itself is delayed.
    if (seq.iprm[6] == 0 && seq.iprm[1] != 0) {
        BPS_DELAY_IMPACT_START(scene, seq.act_scene_id, vis, seq.step, seq.iprm[4]);
        ImpactEffect(scene, Target(vis, seq.step), seq);
        if (seq.step == 0) StealItemActionInstantImpact(scene, seq.act_scene_id, seq);
    }
    player.MesNext();
    ++seq.iprm[6];
    // A message count of 3 keeps the sequence on this target for three passes; 0 or 1 takes a
    // single pass.
    if (seq.iprm[6] < seq.iprm[5]) return BPS_RET_true;
    ++seq.step;
    if (seq.step < seq.iprm[1]) {
        seq.cnt = seq.iprm[0];
        const BTL_ACTION_TARGETINFO* next = Target(vis, seq.step);
        seq.iprm[5] = next ? next->msg_cnt : 0;
        seq.iprm[6] = 0;
        return BPS_RET_true;
    }
    for (int i = 0; i < vis.selfreaction_num; ++i) {
        BTL_ACTION_TARGETINFO* self = Self(vis, i);
        Impact(scene, seq.act_scene_id, self, true);
        ImpactEffect(scene, self, seq);
    }
    seq.End();
    return BPS_RET_true;
}

namespace {

// Both variants of the message-synchronised impacts share their first three steps; the result says what the last
// step needs.
struct Impact3Pass {
    bool stop = false;  // held for this frame before anything was looked at
    // Message state read before StepNext, so it tells whether this pass was allowed to step.
    bool busy = false;
    // Set when a message with a new id came up, even if no target carried that id.
    bool ran = false;
    const CBtlMessage::MESLIST* before = nullptr;
    const CBtlMessage::MESLIST* after = nullptr;
};

// Steps the message list and strikes whoever the message now current refers to, matched by
// sub_unique_id. iprm[8] holds the id handled last, so one message does not strike twice; the
// callers must store it after each pass that was not stopped.
Impact3Pass Impact3Common(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    Impact3Pass p;
    if (seq.cnt >= 1) {
        seq.cnt -= FrameStep();
        p.stop = true;
        return p;
    }
    CBtlMessage& mess = kx_battle::BtlMess();
    p.busy = mess.IsBusy();
    if (p.busy && seq.iprm[7] < 1) {
        p.stop = true;
        return p;
    }
    // Used up on every pass that gets this far, busy or not, unlike in BPS_IMPACT2_RUN.
    if (seq.iprm[7] > 0) --seq.iprm[7];
    p.before = mess.GetMesListNow();
    if (!p.busy) mess.StepNext(1);
    p.after = mess.GetMesListNow();
    VIS_COMMAND_OBJ& vis = seq.vis_com_obj;
    if (p.after && p.after->sub_unique_id != seq.iprm[8] && seq.iprm[1] != 0) {
        p.ran = true;
        const int sub = p.after->sub_unique_id;
        // All targets sharing the id are struck together: if two of three carry the current id,
        // both are hit in this pass and step rises by 2.
        for (int i = 0; i < vis.target_idnum; ++i) {
            BTL_ACTION_TARGETINFO* t = Target(vis, i);
            if (!t || t->sub_unique_id != sub) continue;
            BPS_DELAY_IMPACT_START(scene, seq.act_scene_id, vis, i, seq.iprm[4]);
            ImpactEffect(scene, t, seq);
            ++seq.step;
        }
        for (int i = 0; i < vis.selfreaction_num; ++i) {
            BTL_ACTION_TARGETINFO* s = Self(vis, i);
            if (!s || s->sub_unique_id != sub) continue;
            Impact(scene, seq.act_scene_id, s, true);
            ImpactEffect(scene, s, seq);
        }
    }
    return p;
}

// Takes the interval or ends only on a quiet pass: nothing new came up, no message was busy, and
// the list did not move to another entry with the same id. It goes on while a message is current
// and step is below iprm[1].
int inner_normal_BPS_IMPACT3_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Impact3Pass p = Impact3Common(scene, seq);
    if (p.stop) return BPS_RET_true;
    seq.iprm[8] = ClampToParam(p.after ? p.after->sub_unique_id : -1);
    const bool same_id_next =
        p.before && p.after && p.before != p.after && p.before->sub_unique_id == p.after->sub_unique_id;
    if (p.ran || p.busy || same_id_next) return BPS_RET_true;
    if (p.after && seq.step < seq.iprm[1])
        seq.cnt = seq.iprm[0];
    else
        seq.End();
    return BPS_RET_true;
}

// Differs from the normal variant in two ways: the interval is set even on the pass that strikes,
// and the first quiet pass ends the sequence even if targets are left.
int inner_effect_BPS_IMPACT3_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Impact3Pass p = Impact3Common(scene, seq);
    if (p.stop) return BPS_RET_true;
    if (p.after && seq.step < seq.iprm[1]) seq.cnt = seq.iprm[0];
    seq.iprm[8] = ClampToParam(p.after ? p.after->sub_unique_id : -1);
    // Not settled only when the list moved to a different entry with the same id, as more entries
    // of that group may follow.
    const bool settled =
        p.before == p.after || !p.before || !p.after || p.before->sub_unique_id != p.after->sub_unique_id;
    if (!p.ran && !p.busy && settled) seq.End();
    return BPS_RET_true;
}

}  // namespace

int BPS_IMPACT3_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    switch (seq.vis_com_obj.action_tagid) {
        case action_list::RELIFEALL_KAIFUKU:
        case action_list::MASTERZONE_SOFTENALL:
        case action_list::TEAM_KURAYAMI_SONG_NEXTSTEP: return inner_effect_BPS_IMPACT3_RUN(scene, seq);
        default: return inner_normal_BPS_IMPACT3_RUN(scene, seq);
    }
}

}  // namespace kx::btl_playseqfunc
