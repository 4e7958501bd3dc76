// One impact: the moment an action's result lands on a combatant. It picks the reaction motions, the number, the
// hit sound and effect, a death, a revival or an escape, the camera shake of a critical hit, and keeps the
// combatant's status motions in step with what the result left.

#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/trace.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "port/mg_calc.hpp"
#include "save/save_payload.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

using R = BTL_DMG_REACT;

// Sounds of the battle's basic bank.
constexpr int kSeMetal = 10, kSeHitParty = 14, kSeHitMonster = 15, kSeNoDamage = 16, kSeFaint = 18, kSeCritical = 19,
              kSeGuard = 26, kSeDead = 28, kSeHitBlade = 44;
// A critical hit shakes the camera this much on every axis for these game frames, and blurs the screen.
constexpr float kCriticalQuake = 3.0f;
constexpr int kCriticalQuakeFrames = 8, kCriticalBlur = 80, kCriticalBlurFrames = 10, kCriticalBlurShape = 2;
// Statuses that keep a struck combatant from turning to its attacker.
constexpr int64_t kNoTurnStatus =
    ai_param::BTL_STATUS_PARALYSIS | ai_param::BTL_STATUS_SLEEP | ai_param::BTL_STATUS_SKIPTURN;
// Statuses whose gain plays the state-change motion.
constexpr std::array<int64_t, 8> kChangeMotionStatus = {
    ai_param::BTL_STATUS_CONFUSE,     ai_param::BTL_STATUS_MIRAGE,     ai_param::BTL_STATUS_CLOUD_DUST,
    ai_param::BTL_STATUS_GLARE,       ai_param::BTL_STATUS_ODORIFUUJI, ai_param::BTL_STATUS_TREMBLE,
    ai_param::BTL_STATUS_POISON_HIGH, ai_param::BTL_STATUS_POISON,
};
// The death voices of successive heroes within one visual command come this many frames apart.
constexpr std::array<int, 3> kDeathVoiceDelay = {0, 4, 8};
constexpr int kDeathVoiceType = static_cast<int>(btl_ext_func::BTLVOICE::DYE);
// A shadow-less dying faint of these units.
constexpr std::array<int, 4> kFaintShadowOff = {267, 416, 427, 454};
constexpr int kFaintShadowFrames = 14;

// Scene ids tell the kinds apart: 0 to 3 are the party, 128 to 143 the monsters, and guests start
// at 160. A restored monster's blur character sits 16 above it, in 144 to 159, so the ranges do
// not overlap.
bool IsParty(int scene_id) { return scene_id >= 0 && scene_id <= 3; }
bool IsMonster(int scene_id) { return scene_id >= 128 && scene_id <= 143; }
bool IsDead(R r) { return r == R::DEAD || r == R::DEAD2; }

// The unit id goes through `CheckPCUnitID` before the lookup. The result may be null: `Impact`
// turns away such a combatant at the start, but a transformation can change the unit id later, so
// the result is tested again after that.
const BTL_MOTION_PARAM* MotionParam(int unit_id) {
    return kx_battle_data::btlActParam().GetBattleActionParam(btl_ext_func::CheckPCUnitID(unit_id));
}

// The list of reaction motions the impact builds for the struck combatant.
struct MotionList {
    // Only the count lives here. The names are in the shared `statics().g_chr_mot`, so only one
    // list can be built at a time, and `SetBaseMotName` writes into the same array through an
    // index.
    int count = 0;
    void Clear() {
        // Every name is emptied, not just the count reset, because the start of the motions stops
        // at the first empty name.
        for (auto& n : statics().g_chr_mot) n.clear();
        count = 0;
    }
    void Add(std::string_view name) {
        // A name that no longer fits is dropped without notice.
        if (count < static_cast<int>(statics().g_chr_mot.size())) statics().g_chr_mot[count++] = std::string(name);
    }
};

// Every number goes through here, so that what is drawn, logged and traced agrees. The value is
// shown with the sign the caller gives it.
void ShowNumber(kxCScene& scene, int scene_id, int value, int kind) {
    kx_btleffect::KXDamageScoreSet(scene, scene_id, value, kind);
    PresentLog().Number(scene_id, value, kind);
    engine::trace::Line(engine::trace::Channel::Battle, "number {} (kind {}) over {}", value, kind, scene_id);
}

void ShowHitPoints(kxCScene& scene, int scene_id, int value, int change, int type) {
    kx_btleffect::KXHitPointScoreDraw(scene, scene_id, value, change, type);
    PresentLog().HitPoints(scene_id, value, change, type);
}

std::string MotName(int unit_id, btl_ext_func::BTL_MOT_NAME kind) { return btl_ext_func::GetBtlMotName(unit_id, kind); }

// A revived monster takes a model from the monster builder again, which builds one when none is left.
void RestoreMonsterModel(kxCScene& scene, BTL_CHARA_INFO& chr, int scene_id) {
    // Looks for a model in three places: the monster's own slot, the builder's stock, then a fresh
    // build followed by a second request. If none turns up, the function returns before touching
    // the slot or the combatant.
    auto& builder = buildMonster::btlBuildMonster();
    auto& info = kx_battle::btlMainInfo();
    // A monster whose model is still in its slot keeps it.
    Ref<CCharacter2> model = scene.GetCharacter(scene_id), blur;
    // With a model still in the slot the builder is not asked, so `blur` stays null and the blur
    // part at the end is skipped.
    if (!model && !builder.GetChara(chr.unit_id, model, blur)) {
        builder.Build(scene, chr.unit_id, info.stack_read, true, false);
        builder.GetChara(chr.unit_id, model, blur);
    }
    if (!model) return;
    constexpr auto kLoaded = SCN_ST::LOAD | SCN_ST::ACTIVE | SCN_ST::ASSIGN;
    // A model that never left its slot is not assigned again; status, type and motion are set in
    // either case.
    if (scene.GetCharacter(scene_id) != model) scene.AssignChara(scene_id, model);
    scene.SetStatus(SCNID::CHARA, scene_id, kLoaded);
    scene.SetType(SCNID::CHARA, scene_id, SCN_TYPE::NPC);
    scene.SetActive(SCNID::CHARA, scene_id);
    model->SetMotion("立ち", MTN::NO_INT);
    Vec3 pos;
    chr.GetBasePosAtk(pos);
    model->SetPosition(pos);
    // Monsters look against the field's direction: at a field angle of 0 the yaw is half a turn.
    model->SetRotation(0.0f, mg_calc::mgAngleLimit(info.field_angle + mg_calc::PI), 0.0f);
    chr.alive = true;
    chr.escape = false;
    if (blur) {
        // Monster 128 gets blur character 144 and monster 143 gets 159, the last id before the
        // guests.
        const int blur_id = scene_id + 16;
        scene.AssignChara(blur_id, blur);
        scene.SetStatus(SCNID::CHARA, blur_id, kLoaded);
        scene.SetType(SCNID::CHARA, blur_id, SCN_TYPE::EFFECT_REFRECT);
        blur->SetMotion("立ち", MTN::NO_INT);
        chr.blur_scene_id = static_cast<int16_t>(blur_id);
    }
}

// Revival of a combatant that is down: a party member leaves its coffin, a monster gets its model back.
void Revive(kxCScene& scene, BTL_CHARA_INFO& chr, int scene_id, const std::optional<std::string>& old_base,
            MotionList& list) {
    // The party's path ends with the coffin and the draw flag: it queues no motion, and the model
    // is the one the member already has.
    if (IsParty(scene_id)) {
        btl_pcinfo::btlPCInfo()[scene_id].SetCoffinState(1);
        if (chr.GetCharacter(scene)) btl_ext_func::SetCharaDrawFlag(scene, scene_id, true, 1);
    } else {
        if (scene_id >= 160) {
            // A guest would also draw without writing depth; the engine's characters always write it.
            kx_btleffect::DeleteCharaFlushSeq(scene_id);
        } else if (IsMonster(scene_id)) {
            RestoreMonsterModel(scene, chr, scene_id);
        }
        scene.SetActive(SCNID::CHARA, scene_id);
        // A combatant without a blur character has a negative id here.
        if (chr.blur_scene_id >= 0) scene.SetActive(SCNID::CHARA, chr.blur_scene_id);
        btl_ext_func::SetCharaDrawFlag(scene, scene_id, true, 1);
        if (auto c = scene.GetCharacter(scene_id)) c->SetCharaAlpha(1.0f);
        kx_btleffect::DeleteCharaFlushSeq(scene_id);
        chr.ResetSeq(scene);
        if (chr.seq) {
            chr.seq->SetColor(Vec4(0.0f), 0);
            chr.seq->SetColor(Vec4(0.0f), 35);
            chr.seq->SetColor(Vec4(0.0f, 0.0f, 0.0f, 1.0f), 10);
            // `SetBaseMotName` moves the index past what it wrote. Copying it back keeps the count
            // right, so that `Impact` plays the added motions.
            int idx = list.count;
            SetBaseMotName(&chr, idx, old_base);
            list.count = idx;
        }
        // Guests are left out: only ids up to 159 are registered again with the monster placement
        // and the status effects.
        if (scene_id <= 159) {
            btl_putmons::btlPutMons().Revive(scene_id);
            kx_battle::StatusInfoEffectMan().EnterEffectInfo(scene_id);
        }
    }
    // Set for everyone, last. `Impact` calls this function only while the combatant is not alive,
    // so a second revival does nothing.
    chr.alive = true;
}

// The substatus motion of a combatant whose turns are skipped.
std::optional<btl_ext_func::BTL_MOT_NAME> SubstatusMotion(int substatus, bool party) {
    // Substatuses 5 and 14 are the only ones that depend on the side. A value not listed gives
    // none, and the caller then queues no motion of its own for it.
    switch (substatus) {
        case 3:
        case 6:
        case 9: return btl_ext_func::BTL_MOT_NAME::PARALYZE;
        case 4: return btl_ext_func::BTL_MOT_NAME::LAUGH;
        case 5:
        case 14: return party ? btl_ext_func::BTL_MOT_NAME::DOWN2 : btl_ext_func::BTL_MOT_NAME::CHANGE_STATE;
        case 7:
        case 10:
        case 15: return btl_ext_func::BTL_MOT_NAME::CHANGE_STATE;
        case 13: return btl_ext_func::BTL_MOT_NAME::DANCE;
        default: return std::nullopt;
    }
}

}  // namespace

// Appends the motions that lead from `pre_motname` to the combatant's present base motion, writing
// at `idx` and advancing it. The present base must already be up to date, which is why `Impact`
// calls `CheckNowStatus` first. `pre_motname` is either the old base or the reaction that plays
// just before. Without a combatant or a previous name nothing is added.
void SetBaseMotName(BTL_CHARA_INFO* chr_inf, int& idx, const std::optional<std::string>& pre_motname) {
    if (!chr_inf || !pre_motname) return;
    // An index outside the array adds nothing and stays where it is.
    auto add = [&](std::string_view name) {
        if (idx >= 0 && idx < static_cast<int>(statics().g_chr_mot.size()))
            statics().g_chr_mot[idx++] = std::string(name);
    };
    const int scene_id = chr_inf->scene_id;
    const int unit = chr_inf->unit_id;
    const std::optional<std::string> base = chr_inf->GetNowBaseMotion();
    const BTLBASE_MOT_TYPE type = chr_inf->GetNowBaseMotType();
    if (IsParty(scene_id)) {
        const std::string down = MotName(unit, btl_ext_func::BTL_MOT_NAME::DOWN);
        // A party member that was down either stays down, with the second down motion followed by
        // the base, or gets up through a base motion request to the script, which adds nothing to
        // the list. Both cases end here, before the general rule.
        if (*pre_motname == down) {
            if (type == BTLBASE_MOT_DOWN) {
                add(MotName(unit, btl_ext_func::BTL_MOT_NAME::DOWN2));
                add(def_name[kMotBase]);
            } else {
                btl_script2::BtlScript2().RequestBaseMotion(scene_id);
            }
            return;
        }
        // Adds the transition and then the base, but only when the base really changed. Otherwise
        // it returns false, and the search goes on to the general rule.
        auto entry_and_base = [&](std::string_view entry) {
            if (base && *base != *pre_motname) {
                add(entry);
                add(def_name[kMotBase]);
                return true;
            }
            return false;
        };
        // Only this member with this sword type has motions for going into a pose; all other party
        // members start with the motions for leaving one.
        if (scene_id == 2 && kx_main::SaveData().UserData.CheckSwordType(2) == 11) {
            std::optional<std::string_view> entry;
            // Chosen by the new base type, while the motions for leaving below are chosen by the
            // old name. Going in wins: when this member changes from weak to asleep, the sleep
            // entry and the base are added and the way out of weakness is skipped.
            switch (type) {
                case BTLBASE_MOT_YOWARI:
                case BTLBASE_MOT_POISON_HIGH:
                case BTLBASE_MOT_POISON: entry = def_name[kMotWeakIn]; break;
                case BTLBASE_MOT_DEFENCE: entry = def_name[kMotGuardAIn]; break;
                case BTLBASE_MOT_PARALYSIS: entry = def_name[kMotParalysisIn]; break;
                case BTLBASE_MOT_SLEEP: entry = def_name[kMotSleepIn]; break;
                case BTLBASE_MOT_DEFENCE_NON: entry = def_name[kMotGuardBIn]; break;
                default: break;
            }
            if (entry && entry_and_base(*entry)) return;
        }
        std::optional<std::string_view> back;
        // Weak, paralysed and asleep are compared by motion name, since only the name of the
        // previous motion is passed in, not its type.
        if (*pre_motname == "弱り") back = def_name[kMotWeakOut];
        if (*pre_motname == "マヒ") back = def_name[kMotParalysisOut];
        if (*pre_motname == "眠り") back = def_name[kMotSleepOut];
        if (back && entry_and_base(*back)) return;
    }
    // Reached by everyone outside the party and by party members without a transition of their
    // own.
    if (!base) return;
    const std::string stand = MotName(unit, btl_ext_func::BTL_MOT_NAME::STAND);
    const bool from_pose = *pre_motname == MotName(unit, btl_ext_func::BTL_MOT_NAME::WEAK) ||
                           *pre_motname == MotName(unit, btl_ext_func::BTL_MOT_NAME::SLEEP) ||
                           *pre_motname == MotName(unit, btl_ext_func::BTL_MOT_NAME::PARALYZE);
    // A new pose, or standing up from the weak, sleep or paralysis pose, takes `kMotBaseInt`;
    // everything else takes `kMotBase`. So stand to sleep and sleep to stand use the first, while
    // damage to stand or an unchanged base use the second.
    if ((*base != *pre_motname && *base != stand) || (*base == stand && from_pose))
        add(def_name[kMotBaseInt]);
    else
        add(def_name[kMotBase]);
}

// Plays exactly one sound for a hit, or none when there is no target or hit sounds are switched
// off. Metal comes before every other choice, on both sides.
void HitSE(int act_scene_id, BTL_CHARA_INFO* tgt_chr_inf) {
    if (!tgt_chr_inf || !btl_playseq::BtlPlaySeq().hit_se_flg) return;
    const BTL_MOTION_PARAM* param = MotionParam(tgt_chr_inf->unit_id);
    const bool metal = param && param->IsMetal();
    // For a target outside the monsters' side the attacker's weapon does not matter.
    if (tgt_chr_inf->IsSide() != 1) {
        PlayBasicSe(metal ? kSeMetal : kSeHitParty);
        return;
    }
    if (metal) {
        PlayBasicSe(kSeMetal);
        return;
    }
    const auto& user = kx_main::SaveData().UserData;
    bool blade = act_scene_id == 0 && user.GetNowEquipNo(0, 0) == 1;
    // The party test comes first, so the save data is asked for a sword type only with ids 0 to 3.
    // Any other attacker leaves `blade` false and gets the plain monster hit.
    if (!blade && IsParty(act_scene_id)) {
        const int type = user.CheckSwordType(act_scene_id);
        blade = type == 0 || type == 5 || type == 7 || type == 14;
    }
    PlayBasicSe(blade ? kSeHitBlade : kSeHitMonster);
}

// Applies one result in a fixed order: refresh the status and base motion, act on the reaction
// while collecting motions, start them, then sound, transformation, shake, turn and stored status.
// It returns IMPACT_false when the target entry, combatant or motion parameters are missing, and
// IMPACT_SUICIDE when the actor's own death ended its turn.
int Impact(kxCScene& scene, int act_scene_id, BTL_ACTION_TARGETINFO* tgt_inf, bool self) {
    if (!tgt_inf) return IMPACT_false;
    // Counted before the checks on the combatant, so an impact that ends in IMPACT_false also
    // moves the death voice delay on.
    ++statics().gImpactCounter;
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    auto& info = kx_battle::btlMainInfo();
    const int scene_id = tgt_inf->target_scene_id;
    BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chr) return IMPACT_false;
    if (!MotionParam(chr->unit_id)) return IMPACT_false;
    Ref<CCharacter2> chara = scene.GetCharacter(scene_id);

    const int64_t status = tgt_inf->result_status;
    // Copied before `CheckNowStatus` brings the base motion up to date. The comparison of old and
    // new decides below whether a transition is needed.
    const std::optional<std::string> old_base = chr->GetNowBaseMotion();
    const BTLBASE_MOT_TYPE old_type = chr->GetNowBaseMotType();
    btl_ext_func::CheckNowStatus(scene, scene_id, status, static_cast<int>(tgt_inf->substatus[1]), tgt_inf->hp,
                                 tgt_inf->hp_max, tgt_inf->tame_level);
    const std::optional<std::string> new_base = chr->GetNowBaseMotion();
    const BTLBASE_MOT_TYPE new_type = chr->GetNowBaseMotType();
    if (chara) btl_ext_func::BtlTexAnimeCtrl(*chara, chr->GetNowBaseTexType());
    MotionList list;
    list.Clear();

    // Cleared before the reaction is handled, so it is already off when the hit effect is
    // requested further down.
    if (tgt_inf->kaishin_flag) info.draw_hiteff_flag = false;
    // A local copy: with `dead_through` set, a death is presented as plain damage. The sounds
    // further down read the entry's own reaction and so still treat it as a death.
    R reaction = tgt_inf->reaction;
    if (player.dead_through && IsDead(reaction)) reaction = R::DMG;

    const bool party = IsParty(scene_id);
    const bool monster_side = chr->IsSide() == 1;
    const bool is_actor = scene_id == act_scene_id;
    bool quake = false;
    bool suicide = false;
    // Passes the list's count as the index and takes it back, so later additions follow on.
    auto add_base = [&](const std::optional<std::string>& pre) {
        int idx = list.count;
        SetBaseMotName(chr, idx, pre);
        list.count = idx;
    };

    switch (reaction) {
        case R::NO_REACT:
            // Nothing is queued in this case; a changed base type is switched to directly.
            if (old_type != new_type) btl_ext_func::SetBaseMotion(scene, scene_id, MTN::NO_INT);
            break;
        case R::NODMG:
        case R::NODMG2:
        case R::NODMG_SHIELD:
        case R::NODMG2_SHIELD:
        case R::NODMG_SHIELD_NON:
        case R::NODMG2_SHIELD_NON:
            BPS_CHARA_SHAKE_START(scene, scene_id);
            btl_ext_func::ResistBtlHitEffect(scene, act_scene_id, scene_id, reaction);
            // Without a change of base the character only shakes and keeps its current motion.
            if (old_type != new_type) {
                add_base(old_base);
                btl_ext_func::BattleResetMotion(scene, scene_id);
            }
            break;
        case R::DMG:
        case R::DMG2: {
            // An actor that damages itself gets the effect and the number but no reaction motion,
            // as that would break into its own action.
            if (!is_actor) {
                const std::string down = MotName(chr->unit_id, btl_ext_func::BTL_MOT_NAME::DOWN);
                // A party member already down only shakes. The test uses the base from before this
                // impact, so one that goes down through this very hit still plays its damage
                // motion.
                if (party && old_base && *old_base == down) {
                    BPS_CHARA_SHAKE_START(scene, scene_id);
                } else {
                    const std::string damage = btl_ext_func::GetDamageMotionName(chr->unit_id, tgt_inf->add_point);
                    list.Add(damage);
                    // The damage motion counts as the previous one, not the old base. A standing
                    // combatant therefore gets the damage motion followed by `kMotBase`.
                    add_base(damage);
                    btl_ext_func::BattleResetMotion(scene, scene_id);
                }
            }
            btl_ext_func::ResistBtlHitEffect(scene, act_scene_id, scene_id, R::DMG);
            if (player.damage_popup_flg) {
                // The sign is turned round for display: an `add_point` of -25 shows as 25.
                ShowNumber(scene, scene_id, -tgt_inf->add_point,
                           monster_side ? kx_btleffect::HITSCORE_DMG : kx_btleffect::HITSCORE_COUNTER);
                // Hit points are shown for the party and for guests 160 to 162, not for monsters.
                if (party || (scene_id >= 160 && scene_id <= 162))
                    ShowHitPoints(scene, scene_id, tgt_inf->result_point, tgt_inf->add_point, kx_btleffect::DMGDISP_HP);
            }
            // Only noted here. The shake waits until after the sounds, where a critical hit may
            // take its place.
            quake = player.impact_quake_flg;
            break;
        }
        case R::DEAD:
        case R::DEAD2: {
            // The death motion is set directly and the list stays empty, so no base motion is
            // queued after it.
            btl_ext_func::BattleResetMotion(scene, scene_id);
            btl_ext_func::BattleChangeMotion(scene, scene_id, btl_ext_func::BTL_MOT_NAME::DEAD,
                                             MTN::NO_LOOP | MTN::NO_INT);
            kx_battle::StatusInfoEffectMan().DeleteEffectInfo(scene_id);
            BPS_DEAD_START(scene_id);
            // A death without points, such as one not caused by damage, shows neither number nor
            // hit effect.
            if (tgt_inf->add_point != 0) {
                if (player.damage_popup_flg) {
                    ShowNumber(scene, scene_id, -tgt_inf->add_point,
                               monster_side ? kx_btleffect::HITSCORE_DMG : kx_btleffect::HITSCORE_COUNTER);
                    if (!monster_side)
                        ShowHitPoints(scene, scene_id, tgt_inf->result_point, tgt_inf->add_point,
                                      kx_btleffect::DMGDISP_HP);
                }
                // A party member shows the effect of ordinary damage even when it dies; others
                // pass on their own reaction.
                btl_ext_func::ResistBtlHitEffect(scene, act_scene_id, scene_id, party ? R::DMG : reaction);
            }
            // The actor died by its own action: its sequences are deleted first, then the turn is
            // ended, and the return value tells the caller.
            if (self) {
                player.DeleteSeqFromActID(act_scene_id);
                player.SetExitTurn(scene);
                suicide = true;
            }
            if (chr->GetUnitCategory() == UNIT_CATEGORY::HERO && scene_id != 0) {
                // Impacts 1, 2 and 3 give delays of 0, 4 and 8 frames, and impact 4 starts again
                // at 0. The second modulo keeps the index from 0 to 2 even if the converted
                // counter is negative.
                const int k = ((static_cast<int>(statics().gImpactCounter) - 1) % 3 + 3) % 3;
                BPS_STREAM_PLAY(scene_id, kDeathVoiceType, kDeathVoiceDelay[k]);
            }
            if (IsMonster(scene_id)) {
                const BTL_MOTION_PARAM* param = MotionParam(chr->unit_id);
                // Such a unit takes the other way of leaving the formation and asks the script to
                // place the remaining monsters again.
                if (param && param->IsResetPut()) {
                    btl_putmons::btlPutMons().Dead2(scene_id);
                    CBtlScript2& camera = btl_script2::BtlScript2();
                    camera.put_monster_flg = true;
                    camera.reset_pos_flg = true;
                    camera.reset_pos_typ = 0;
                    camera.reset_pos_typ2 = 1;
                } else {
                    btl_putmons::btlPutMons().Dead(scene_id);
                }
            }
            quake = player.impact_quake_flg;
            break;
        }
        case R::FAINT:
        case R::FAINT2:
            // When this check holds, the motion and the shadow are skipped, but the faint sound
            // below still plays.
            if (!btl_ext_func::CheckMalgrim()) {
                const std::string faint = MotName(chr->unit_id, btl_ext_func::BTL_MOT_NAME::FAINT);
                list.Add(faint);
                add_base(faint);
                btl_ext_func::BattleResetMotion(scene, scene_id);
                if (std::ranges::find(kFaintShadowOff, chr->unit_id) != kFaintShadowOff.end())
                    BPS_DRAW_OFF_FRAME_START(scene_id, kFaintShadowFrames, 1);
            }
            break;
        case R::STATUS_CHNG: {
            bool motion = false;
            if (status & ai_param::BTL_STATUS_SKIPTURN) {
                const int sub = static_cast<int>(tgt_inf->substatus[1]);
                // Compared with the substatus stored by the previous impact, so a substatus that
                // merely continues does not play its motion again.
                if (sub != chr->pre_sub_stat) {
                    if (auto kind = SubstatusMotion(sub, party)) {
                        const std::string name = MotName(chr->unit_id, *kind);
                        list.Add(name);
                        add_base(name);
                    }
                    // Set even when the substatus has no motion of its own, which also keeps the
                    // fallback below from adding one.
                    motion = true;
                }
            } else {
                // The first gained status in the table's order wins and ends the loop: gaining
                // confusion and poison together plays one motion, not two.
                for (int64_t bit : kChangeMotionStatus)
                    if (btl_ext_func::CheckStatusChange(chr->pre_stat, status, bit) == 1) {
                        const std::string name = MotName(chr->unit_id, btl_ext_func::BTL_MOT_NAME::CHANGE_STATE);
                        list.Add(name);
                        add_base(name);
                        motion = true;
                        break;
                    }
            }
            // No motion of its own, yet the base changed, for instance because a status ended: the
            // way from the old base to the new one is added.
            if (!motion && old_base && (!new_base || *new_base != *old_base)) add_base(old_base);
            break;
        }
        case R::HEAL:
            ShowNumber(scene, scene_id, tgt_inf->add_point, kx_btleffect::HITSCORE_HEAL);
            // Recovery that changes the base goes straight to `kMotBaseInt`, without the choice
            // `SetBaseMotName` would make.
            if (old_base && new_base && *old_base != *new_base) list.Add(def_name[kMotBaseInt]);
            if (!monster_side)
                ShowHitPoints(scene, scene_id, tgt_inf->result_point, -tgt_inf->add_point, kx_btleffect::DMGDISP_HP);
            break;
        case R::HUKKATSU:
            if (!chr->IsAlive()) Revive(scene, *chr, scene_id, old_base, list);
            break;
        case R::ESCAPE:
            if (IsMonster(scene_id)) BPS_ESCAPE_E_START(scene, scene_id);
            break;
        case R::ACCUMLATE: ShowNumber(scene, scene_id, tgt_inf->add_point, kx_btleffect::HITSCORE_TENSION); break;
        case R::HUKKATSU_FAIL:
            // After a failed revival the member is made visible again with the same coffin state
            // as a successful one, but `alive` is not touched.
            if (party) {
                if (chara) chara->SetCharaAlpha(1.0f);
                scene.SetActive(SCNID::CHARA, scene_id);
                btl_ext_func::SetCharaDrawFlag(scene, scene_id, true, 1);
                btl_pcinfo::btlPCInfo()[scene_id].SetCoffinState(1);
            }
            break;
        case R::SPELLMIRROR: btl_ext_func::SetEffSpellmirror(scene, scene_id, player.spellmirror_off_flag); break;
        case R::MP_DAMAGE:
            ShowNumber(scene, scene_id, tgt_inf->add_point, kx_btleffect::HITSCORE_MPDMG);
            if (!monster_side)
                ShowHitPoints(scene, scene_id, tgt_inf->result_point, tgt_inf->add_point, kx_btleffect::DMGDISP_MP);
            break;
        case R::MP_HEAL: {
            const auto* vis = info.vis_com_obj.get();
            // This one action shows no numbers over its targets. Without a current command the
            // recovery counts as any other and is shown.
            if (!vis || vis->action_tagid != action_list::MPKAIHUKU_ALL) {
                ShowNumber(scene, scene_id, tgt_inf->add_point, kx_btleffect::HITSCORE_MPHEAL);
                if (!monster_side)
                    ShowHitPoints(scene, scene_id, tgt_inf->result_point, -tgt_inf->add_point,
                                  kx_btleffect::DMGDISP_MP);
            }
            break;
        }
        case R::TENSION_SAGE:
            chr->chr_blur = false;
            scene.SetCharaBlur(scene_id, 0, 1.0f, true);
            break;
        default: break;
    }

    // An impact of the actor on itself starts none of the collected motions.
    if (list.count > 0 && !self) {
        // Counts up to the first empty name, which a unit without the requested motion may have
        // left: with two entries and the second empty, one motion is started.
        int n = 0;
        while (n < list.count && !statics().g_chr_mot[n].empty()) ++n;
        BPS_CHARA_MOTION_START(scene, scene_id, std::span<const std::string>(statics().g_chr_mot.data(), n), n, 0);
    }

    switch (tgt_inf->reaction) {
        case R::NODMG:
        case R::NODMG2:
        case R::NODMG_SHIELD:
        case R::NODMG2_SHIELD:
        case R::NODMG_SHIELD_NON:
        case R::NODMG2_SHIELD_NON: PlayBasicSe(kSeNoDamage); break;
        case R::DMG:
        case R::DMG2:
            if (status & ai_param::BTL_STATUS_GUARD)
                PlayBasicSe(kSeGuard);
            else
                HitSE(act_scene_id, chr);
            break;
        case R::DEAD:
        case R::DEAD2:
            PlayBasicSe(kSeDead);
            // A death plays two sounds, its own and that of the hit.
            HitSE(act_scene_id, chr);
            break;
        case R::FAINT:
        case R::FAINT2: PlayBasicSe(kSeFaint); break;
        case R::GUARD:
        case R::GUARD_NON: PlayBasicSe(kSeGuard); break;
        default: break;
    }

    // A negative id means no transformation. The reaction motions were already chosen for the old
    // unit; the parameters read below belong to the new one. Without data for the new unit the old
    // data pointer stays.
    if (tgt_inf->metamorphose_unit_id >= 0) {
        chr->unit_id = tgt_inf->metamorphose_unit_id;
        if (const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(chr->unit_id)) chr->mons_dat = data;
    }
    // The critical shake replaces the ordinary one, so the two never add up. With `self` set, a
    // critical hit can still get the ordinary shake.
    if (tgt_inf->kaishin_flag && !self) {
        ShakeBattleCamera(kCriticalQuake, kCriticalQuakeFrames);
        BPS_MOTION_BLUR_START(kCriticalBlur, kCriticalBlurFrames, kCriticalBlurShape);
        PlayBasicSe(kSeCritical);
    } else if (quake) {
        ShakeBattleCamera(static_cast<float>(player.impact_quake_amp), player.impact_quake_frm);
    }

    const BTL_MOTION_PARAM* param = MotionParam(chr->unit_id);
    // The struck combatant turns unless its parameters, the player's flag or a status forbid it;
    // missing parameters count as permission. Transformation comes earlier, so the new unit's
    // parameters decide.
    if ((!param || param->IsImpactRot()) && !is_actor && player.impact_rot_flg && (status & kNoTurnStatus) == 0 &&
        chara) {
        if (BTL_CHARA_INFO* actor = kx_battle::btlChrMan().GetCharaInfoPtrScene(act_scene_id)) {
            Vec3 from;
            actor->GetBasePosAtk(from);
            const Vec3 at = chara->GetPosition();
            Vec3 rot = chara->GetRotation();
            // Faces the attacker's base attack position, not the place it has walked to, and
            // changes only the yaw: a base straight ahead on +z gives 0, one on +x gives pi/2.
            rot.y = mg_calc::mgAngleLimit(std::atan2(from.x - at.x, from.z - at.z));
            chara->SetRotation(rot);
        }
    }

    if (player.steal_mode && chara) {
        Vec3 pos, rot;
        GetImpactEffPos(scene, scene_id, pos, player.impact_eff_pos[3]);
        GetImpactEffRot(scene, scene_id, rot, player.impact_eff_rot[3]);
        // Both entries start with the same place and rotation.
        for (int j = 0; j < 2; ++j) {
            player.steal_tgt_pos[j] = pos;
            player.steal_tgt_rot[j] = rot;
        }
    }

    // Stored last, since the status change case compares against the values of the previous
    // impact. An impact that returned early leaves them as they were.
    chr->pre_stat = status;
    chr->pre_sub_stat = static_cast<int>(tgt_inf->substatus[1]);
    return suicide ? IMPACT_SUICIDE : IMPACT_true;
}

// Passes the sound offset to the acting character and to the temporary objects of the three types
// tested here; objects of other types keep theirs.
void SetSeIdOffset(kxCScene& scene, int se_id_offset, int act_scene_id) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    if (auto actor = scene.GetCharacter(act_scene_id)) actor->SetSeIdOffset(se_id_offset);
    for (BTL_TMP_OBJ_INFO& obj : player.tmpobj) {
        if (obj.type != BTL_TMP_OBJ_TYPE::NONE && obj.type != BTL_TMP_OBJ_TYPE::CHARA &&
            obj.type != BTL_TMP_OBJ_TYPE::MOT)
            continue;
        if (auto c = scene.GetCharacter(obj.scene_id)) c->SetSeIdOffset(se_id_offset);
    }
    // Remembered even when the acting character is missing.
    player.se_id_offset = se_id_offset;
}

}  // namespace kx::btl_playseqfunc
