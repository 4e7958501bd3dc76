// What an action does to its targets and to the screen: the current target's hit reaction, a death, an effect on
// every target in turn, an object shown or hidden, waits for the impacts, a monster's flight, motion blur, the map's
// light and the darkening of the background.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "port/mg_calc.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

constexpr int kGuardSe = 26;               // a guard, or a light guarded hit, in the basic bank
// The share is compared with the points of one hit, so the limit for a light guard grows with the
// target's HP.
constexpr float kLightGuardShare = 0.15f;  // of the target's maximum HP
constexpr int kPartyScenes = 4;
constexpr MTN kReactMotion = MTN::NO_LOOP | MTN::NO_INT;
// Bounded by the step's parameter layout: ids fill iprm[0] to iprm[15] and the count sits in
// iprm[16], so a larger number would overwrite the count.
constexpr int kEachEffectTargets = 16;
constexpr int kEachEffectDelay = 2;  // frames before the first target
constexpr float kDaylightFrom = 9.0f, kDaylightTo = 17.0f;

// Both ends belong to the range. The test compares enumerator values, so it depends on the
// declaration order of BTL_DMG_REACT; a reaction inserted between two bounds joins that range.
bool IsOneOf(BTL_DMG_REACT react, BTL_DMG_REACT first, BTL_DMG_REACT last) {
    return static_cast<int>(react) >= static_cast<int>(first) && static_cast<int>(react) <= static_cast<int>(last);
}

/// A party member lying in its down motion.
bool LiesDown(const BTL_CHARA_INFO& target) {
    // Only scenes 0 to 3 can lie down here. A monster always gets false and so plays its damage
    // motion.
    if (target.scene_id < 0 || target.scene_id >= kPartyScenes) return false;
    const std::optional<std::string> base = target.GetNowBaseMotion();
    const std::optional<std::string> down =
        btl_ext_func::GetBtlMotNameSceneID(target.scene_id, btl_ext_func::BTL_MOT_NAME::DOWN);
    return base && down && *base == *down;
}

// Collects the running steps of that id first and ends them afterwards, so the search is finished
// before any slot changes. The array has room for every slot of the player.
void EndAll(int seq_id) {
    std::array<BTL_PLAY_SEQ*, btl_playseq::BTL_PLAY_SEQ_NUM> found{};
    const int count = BtlPlaySeq().SearchSeq(seq_id, found);
    for (BTL_PLAY_SEQ* seq : std::span(found).first(static_cast<size_t>(count))) seq->End();
}

}  // namespace

// Picks motion, sound and effect from the target's reaction. Returns 1 when the target, its
// combatant entry, its character or its motion parameters are missing, and 0 once the reaction was
// handled, even if it showed nothing.
int Hit(kxCScene& scene, int actor, BTL_ACTION_TARGETINFO* target) {
    if (!target) return 1;
    const int tgt = target->target_scene_id;
    // A target without a combatant entry has nothing to react with.
    BTL_CHARA_INFO* chara = bps::Combatant(tgt);
    const Ref<CCharacter2> chr = bps::Character(scene, tgt);
    if (!chara || !chr || !bps::MotionParam(*chara)) return 1;

    // A guarded hit is light while its points stay below 15% of the HP: with 200 HP, 29 points are
    // light and 31 are not.
    const bool light_guard =
        (target->result_status & ai_param::BTL_STATUS_GUARD) != 0 &&
        kLightGuardShare * static_cast<float>(chara->sts_param.hp[0]) > static_cast<float>(target->add_point);
    const BTL_DMG_REACT react = target->reaction;
    // Set by the shaking and the damage reactions. Fainting and guarding leave it false and so get
    // no hit effect.
    bool shows = false;
    if (IsOneOf(react, BTL_DMG_REACT::NODMG, BTL_DMG_REACT::NODMG2_SHIELD_NON)) {
        BPS_CHARA_SHAKE_START(scene, tgt);
        shows = true;
    } else if (IsOneOf(react, BTL_DMG_REACT::DMG, BTL_DMG_REACT::DEAD2)) {
        if (LiesDown(*chara)) {
            // Someone already down only shakes; the damage motion would replace the down motion.
            BPS_CHARA_SHAKE_START(scene, tgt);
        } else {
            chr->ResetMotion();
            btl_ext_func::BattleChangeMotion(scene, tgt, btl_ext_func::BTL_MOT_NAME::DAMAGE, kReactMotion);
        }
        shows = true;
        // A light guard changes the sound alone. The motion or shake above and the effect below
        // stay those of a normal hit.
        if (light_guard)
            bps_run::PlayBasicSe(kGuardSe);
        else
            HitSE(actor, chara);
    } else if (react == BTL_DMG_REACT::FAINT || react == BTL_DMG_REACT::FAINT2) {
        if (!btl_ext_func::CheckMalgrim())
            btl_ext_func::BattleChangeMotion(scene, tgt, btl_ext_func::BTL_MOT_NAME::FAINT, kReactMotion);
    } else if (react == BTL_DMG_REACT::GUARD || react == BTL_DMG_REACT::GUARD_NON) {
        bps_run::PlayBasicSe(kGuardSe);
    }
    // The effect is requested as DMG for every reaction that shows, also for the ones without
    // damage.
    if (shows) btl_ext_func::ResistBtlHitEffect(scene, actor, tgt, BTL_DMG_REACT::DMG);
    return 0;
}

// Hit's result is dropped: an action whose target cannot react still goes on with its next
// instruction.
int BPS_HIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    Hit(scene, ctrl_seq.act_scene_id, bps::CurrentTarget(ctrl_seq));
    return BPS_RET_true;
}

// Notes the scene id in a fresh slot and leaves the rest to the step. Returns 1 when no slot is
// free, in which case nothing is started.
int BPS_DEAD_START(int scene_id) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_DEAD;
    seq->iprm[0] = bps::Param16(scene_id);
    seq->iprm[1] = 0;
    return 0;
}

int BPS_DEAD_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BPS_DEAD_START(ctrl_seq.act_scene_id);
    return BPS_RET_true;
}

// Fills a step that serves the targets one by one. Slots 0 to 15 hold scene ids, 16 their count,
// 17 the interval, 18 a zero start value and 19 the position type. Three targets thus use iprm[0]
// to iprm[2] with iprm[16] = 3, and work[0] holds back the first by two frames.
int BPS_EACH_EFFECT_START(const VIS_COMMAND_OBJ& command, std::span<const int> targets, std::string_view effect,
                          std::string_view motion, int interval, int pos_type) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_EACH_EFFECT;
    // The step gets its own copy of the command, since it outlives this call.
    seq->vis_com_obj.Copy(command);
    // The step holds 16 targets; the rest go without the effect.
    const int count = std::min(engine::Count(targets), kEachEffectTargets);
    for (int i = 0; i < count; ++i) seq->iprm[static_cast<size_t>(i)] = bps::Param16(targets[static_cast<size_t>(i)]);
    seq->iprm[16] = bps::Param16(count);
    seq->iprm[17] = bps::Param16(interval);
    seq->iprm[18] = 0;
    seq->iprm[19] = bps::Param16(pos_type);
    seq->str[0] = effect;
    seq->str[1] = motion;
    seq->step = 0;
    seq->cnt = 0;
    seq->work[0] = kEachEffectDelay;
    return 0;
}

int BPS_EACH_EFFECT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    // Each read moves on to the next argument, so the order of these statements is the argument
    // order: effect, motion, interval, position. An argument left out reads as 0 or empty text,
    // which gives position type 0.
    bps::ArgReader args(code);
    const std::string effect = args.Str();
    const std::string motion = args.Str();
    const int interval = args.Int();
    const int pos_type = args.Str() == "CENTER" ? 1 : 0;

    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    std::array<int, kEachEffectTargets> targets{};
    // The command's count and its list may differ, so the smaller one rules, kept within the local
    // array. A count of 20 with 18 entries gives 16; a negative count gives 0.
    const int count =
        std::clamp(std::min(command.target_idnum, engine::Count(command.target_info)), 0, kEachEffectTargets);
    for (int i = 0; i < count; ++i) {
        const auto& target = command.target_info[static_cast<size_t>(i)];
        // An empty entry becomes -1 instead of being skipped, so the places in the list still
        // match the command's.
        targets[static_cast<size_t>(i)] = target ? target->target_scene_id : -1;
    }
    BPS_EACH_EFFECT_START(command, std::span(targets).first(static_cast<size_t>(count)), effect, motion, interval,
                          pos_type);
    return BPS_RET_true;
}

// Looks the object up by the name its load gave it. An unknown name is passed over as done, and a
// missing second argument reads as 0, which hides the object.
int BPS_EFF_ACTIVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const std::string object = args.Str();
    const bool show = args.Int() != 0;
    const int id = BtlPlaySeq().SearchTmpObjID(object);
    if (id < 0) return BPS_RET_true;
    if (show)
        scene.SetActive(SCNID::CHARA, id);
    else
        scene.ResetActive(SCNID::CHARA, id);
    return BPS_RET_true;
}

// Holds the sequence while at least one step of the three impact kinds is running. It starts
// nothing and changes no state.
int BPS_WAIT_IMPACT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    const CBtlPlaySeq& player = BtlPlaySeq();
    const int running = player.SearchSeq(BPS_IMPACT) + player.SearchSeq(BPS_IMPACT2) + player.SearchSeq(BPS_IMPACT3);
    return running > 0 ? BPS_RET_WAIT : BPS_RET_true;
}

int BPS_ESCAPE_E_START(kxCScene& scene, int scene_id) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_ESCAPE_E;
    seq->iprm[0] = bps::Param16(scene_id);
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) {
        // The slot was claimed before the character was looked up, so it must be given back here
        // or it would stay occupied.
        seq->End();
        return 1;
    }
    // Away from where it faces, a little slower or faster each time.
    const float speed = 0.8f + 0.2f * btl_ext_func::BattleRnd();
    // Half a turn from the facing, brought back into the angle range. Facing 0 gives pi, so sine
    // is about 0 and cosine -1: the monster leaves along negative z.
    const float away = mg_calc::mgAngleLimit(chr->GetRotation().y + std::numbers::pi_v<float>);
    seq->vec[0] = sceVu0FVECTOR(speed * std::sin(away), 0.0f, speed * std::cos(away), 0.0f);
    btl_putmons::btlPutMons().Escape(scene_id);
    return 0;
}

int BPS_ESCAPE_E_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BPS_ESCAPE_E_START(scene, ctrl_seq.act_scene_id);
    return BPS_RET_true;
}

int BPS_MOTION_BLUR_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const int strength = args.Int();
    const int length = args.Int();
    const int curve = args.Int();
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    // The new step takes over from the running sequence first; its own id and parameters are
    // written afterwards so that they stand.
    ctrl_seq.Succee(seq);
    seq->seq_id = BPS_MOTION_BLUR;
    seq->iprm[0] = bps::Param16(strength);
    // The blur's curve divides by its length: at least one frame.
    seq->iprm[1] = bps::Param16(std::max(GameDeltaFrame::TIMESPEED_ADJUSTRATE(length), 1));
    seq->iprm[2] = bps::Param16(curve);
    // Taken from iprm[1], not from the raw argument, so the step starts at the same adjusted and
    // clamped length the curve divides by.
    seq->step = seq->iprm[1];
    return BPS_RET_true;
}

int BPS_MAP_LIGHT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    btl_motion::MapLightAnime().LightAnimeSet(BTLMAP_LIGHT_ANIM::DARK_0, ArgInt(first));
    return BPS_RET_true;
}

// Computes the wanted darkness from the map's own m_anten scaled by alpha, then starts a step that
// moves there evenly. A map without battle information gives 0, which means fading back to no
// darkening.
int BPS_BG_FADE_START(kxCScene& scene, float alpha, int frames) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    float target = 0.0f;
    if (const BTL_MAPINFO* map = kx_mapinfo::SearchBattleMapInfo(scene.GetNowMapNo())) {
        target = map->m_anten * alpha;
        // Under a sun the background darkens only in daytime.
        const float time = scene.GetTime();
        // The start hour counts as day and the end hour does not: 9.0 darkens, 17.0 no longer
        // does. Maps without a sun skip this test.
        if (map->sun_exist && !(time >= kDaylightFrom && time < kDaylightTo)) target = 0.0f;
    }
    // The step divides by the length: at least one frame.
    const int count = std::max(GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames), 1);
    // The fade sets out from the present value, so one that interrupts another continues from the
    // darkness reached so far.
    const float now = info.bl_alpha;
    // Two fades would pull the same value in different directions, so the old one ends before the
    // new one starts.
    EndAll(BPS_BG_FADE);
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_BG_FADE;
    seq->cnt = count;
    seq->fprm[0] = target;
    // Change per frame, negative when brightening: from 0.2 to 0.5 in 10 frames it is 0.03.
    seq->fprm[1] = (target - now) / static_cast<float>(count);
    return 0;
}

int BPS_BG_FADE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const float alpha = args.Float();
    const int frames = args.Int();
    BPS_BG_FADE_START(scene, alpha, frames);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
