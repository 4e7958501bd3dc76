/*
 * Keeps one record for each monster with motion data and uses it to swap the stand motion for a
 * variation after a few loops, then back again. InitBattleIdlingMotion creates the records,
 * SetInfoBattleIdlingMotion fills them from the models in the scene, StepBattleIdlingMotion
 * advances them, and TermBattleIdlingMotion drops them; filling and stepping do nothing outside
 * that span. Filling has to be repeated when the models change, since the records refer to them
 * directly. ResetMonsterGuardMotion works without the records and takes guarding monsters back to
 * their base motion.
 */
#include <array>
#include <optional>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "chara/motion/motion_data.hpp"
#include "port/c_runtime.hpp"

// The idling motion: a monster breaks its stand motion now and then with one of its stand variations.
namespace kx::btl_ext_func {
namespace {

constexpr int kRecords = CBattleCharaMan::CBATTLE_CHARA_MAN;
/// The stand motion and its variations.
constexpr std::array<std::string_view, BTL_IDLING_INFO::kMotions> btl_chk_motname{"立ち", "立ち2", "立ち3", "立ち4"};
/// No motion carries this name: drawing it plays no variation this time round.
constexpr std::string_view kNoVariation = "EMPTY__";
/// Monsters whose variations blend in.
constexpr std::array kBlendingUnits{266, 439};
/// A motion that has not got this far is not looked at.
constexpr float kLookFromRate = 0.9f;
constexpr std::string_view kGuardEnd = "ガード戻り";

using Records = std::array<BTL_IDLING_INFO, kRecords>;

// Holds no value until init and again after term, and the functions that use the records test for
// that first.
std::optional<Records>& btl_idling_info() { return engine::Immortal<std::optional<Records>>(); }

/// Stand loops before the next variation: 2 to 4.
int16_t NextLoops() { return static_cast<int16_t>(Conversion::rand() % 3 + 2); }

// The blur model gets the same name and flags as the model itself, so the two stay on one motion.
void Play(BTL_IDLING_INFO& record, std::string_view name, MTN type) {
    record.chara->SetMotion(name, type);
    if (record.chara_blur) record.chara_blur->SetMotion(name, type);
}

}  // namespace

void InitBattleIdlingMotion(mgCStack* /*stack*/) { btl_idling_info().emplace(); }

// Releases the Refs to models held in the records as well.
void TermBattleIdlingMotion() { btl_idling_info().reset(); }

// Starts from cleared records, so nothing of an earlier set of monsters remains. Monsters beyond
// kRecords get no record and simply keep their stand motion.
void SetInfoBattleIdlingMotion(kxCScene& scene) {
    std::optional<Records>& records = btl_idling_info();
    if (!records) return;
    records->fill({});
    int n = 0;
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (chara.IsSide() != 1 || n >= kRecords) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model) continue;
        BTL_IDLING_INFO& record = (*records)[static_cast<size_t>(n)];
        record.chara = model;
        record.chara_blur = chara.blur_scene_id >= 0 ? scene.GetCharacter(chara.blur_scene_id) : nullptr;
        record.loop_num = 0;
        // This is the address of the model's own manager, not a copy, so the record is good only
        // as long as that manager lives.
        record.motman = &model->GetMotionManager();
        const Ref<CMotionData> data = record.motman->SearchMotionData(0, 0);
        if (!data) {
            // The slot was half filled by now. Clearing it without advancing n lets the next
            // monster use it and leaves no model behind if there is none.
            record = {};
            continue;
        }
        record.mot_key_num = 0;
        // A combatant without monster data gets -1, which is not in the blending list, so its
        // variations start with NO_INT.
        const int unique = chara.mons_dat ? chara.mons_dat->unique_id : -1;
        record.no_int = std::find(kBlendingUnits.begin(), kBlendingUnits.end(), unique) == kBlendingUnits.end();
        for (const std::string_view name : btl_chk_motname) {
            const Ref<MOTION_KEY> key = data->GetMotionKey(name);
            if (!key) continue;
            // Found keys are packed without gaps in the order of the name table, so the stand
            // motion takes index 0 where the model has it. The step relies on that index.
            const auto k = static_cast<size_t>(record.mot_key_num++);
            record.mot_key[k] = *key;
            record.mot_name[k] = std::string(name);
            record.loop_num = NextLoops();
        }
        ++n;
    }
}

void StepBattleIdlingMotion(kxCScene& /*scene*/) {
    std::optional<Records>& records = btl_idling_info();
    if (!records) return;
    const bool idling = kx_battle::btlMainInfo().idoling;
    for (BTL_IDLING_INFO& record : *records) {
        // With fewer than two keys there is nothing to vary, and empty slots drop out here too.
        if (!record.chara || !record.motman || record.mot_key_num < 2) continue;
        CMotionControl::MotionKeyInfo now;
        record.motman->GetNowMotion(0, now);
        if (now.motion_rate < kLookFromRate || now.change_flag || !now.motion) continue;
        int playing = -1;
        for (int k = 0; k < record.mot_key_num; ++k) {
            if (record.mot_key[static_cast<size_t>(k)].name == now.motion->name) {
                playing = k;
                break;
            }
        }
        // The present motion is none of the recorded ones, for instance an attack, so it is left
        // alone.
        if (playing < 0) continue;
        const MOTION_KEY& key = record.mot_key[static_cast<size_t>(playing)];
        // True when one more step would pass the last key. With end_key 60 and step 1, key 59 is
        // not yet the end and key 60 is.
        const bool ended = key.end_key < now.motion_key + key.step;
        if (playing == 0 && idling) {
            if (!ended) continue;
            // Counts finished stand loops: with loop_num 3 the first two ends return here and the
            // third goes on to the draw.
            if (--record.loop_num > 0) continue;
            record.loop_num = NextLoops();
            // Draws 1 to mot_key_num, never the stand at 0. With 4 keys, 1 to 3 pick a variation
            // and 4 falls past the list and picks the empty name, so one draw in four changes
            // nothing. The loop count has been renewed in either case.
            const int b = Conversion::rand() % record.mot_key_num + 1;
            const std::string_view name =
                b < record.mot_key_num ? std::string_view(record.mot_name[static_cast<size_t>(b)]) : kNoVariation;
            Play(record, name, record.no_int ? MTN::NO_LOOP | MTN::NO_INT : MTN::NO_LOOP);
        } else if (ended) {
            // Reached at the end of a variation, and also at the end of the stand while idling is
            // switched off; the stand is then started again and the loop count stays as it is.
            Play(record, btl_chk_motname[0], MTN::NO_INT);
        }
    }
}

void ResetMonsterGuardMotion(kxCScene& scene) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (!chara.IsEnable() || !chara.IsAlive() || chara.IsEscape() || chara.IsSide() != 1) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model) continue;
        const std::optional<std::string> now = model->GetNowMotionName();
        // The name is compared with the guard motion of this unit's own table, so a monster that
        // has already moved on to something else is not disturbed.
        if (!now || *now != GetBtlMotName(chara.unit_id, BTL_MOT_NAME::GUARD)) continue;
        std::array<std::string, 2> list;
        int count = 0;
        // The return from guard is queued only if the model has it, and the base motion follows as
        // the last entry. A model without it costs a log line in GetMotionKey but still goes to
        // its base motion.
        if (GetMotionKey(*model, kGuardEnd)) list[static_cast<size_t>(count++)] = std::string(kGuardEnd);
        // The play sequences' name for the unit's base motion.
        list[static_cast<size_t>(count++)] = "MOT_BASE";
        // The last argument is drawn anew for each monster, from 0 to 29.
        btl_playseqfunc::BPS_CHARA_MOTION_START(scene, chara.scene_id, list, count, Conversion::rand() % 30);
    }
}

}  // namespace kx::btl_ext_func
