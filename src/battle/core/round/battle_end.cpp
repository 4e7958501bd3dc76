// The end of a battle and its rewards: the outcome, gold, the defeat penalty and the end messages; items and gold
// given at once; the level-up table; the highest damage of a round; and the special battles the party attacked in.

#include "app/field/kx_main_save.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_utility.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/user_param.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::btl_playdata {

using namespace ai_param;
using action_list::ACTION_LIST_E;

namespace {

// Stands in the place of a member index in CUserData::GetItem, where TakesIt passes the receiver's
// own.
constexpr int kBag = 4;
constexpr int kPartyMembers = 4;
constexpr int kRestoreAll = 7;  // hit points, MP and statuses
constexpr std::array<int, 3> kArenaHealedUnits{894, 895, 897};

void VigourMessage(bool defeat) { kx_battle::BtlMess().MakeMsgGengki(kx_battle::BtlResult(), defeat, nullptr); }

void AddMoney(int gold) {
    CUserData& user = kx_main::SaveData().UserData;
    // The sum is made in 64 bits so that it cannot overflow before the clamp. A negative amount
    // stops at 0: 100 held and -150 added leaves 0.
    user.set_Money(static_cast<int>(std::clamp<int64_t>(int64_t{user.Money()} + gold, 0, CUserData::kMaxMoney)));
}

void ArenaDefeatMessage() {
    if (kx_battle_cond::btlConditionMan().BattleLoadInMyParty())
        kx_battle::BtlMess().MakeMsgLose_BattleLoad_InMyParty();
    else
        kx_battle::BtlMess().MakeMsgLose_BattleLoad();
}

// Only an ordinary battle costs gold and heals the party. The arena just makes its message, and
// the vigour message follows in every mode.
void Lose(ACT_PLAY_MODE mode) {
    if (mode == ACT_PLAY_MODE::BTL) {
        if (!battle_cmd::KXCmdBattleMan().IsNowTeamCalled()) kx_battle::BtlMess().MakeMsgLose();
        // The event's record outlives its battle, so btl_lose_off counts only while an event
        // battle is running.
        const bool spared = kx_ctrl_ext::IsRunEventBattle() && kx_ctrl_ext::GetRunEventBtlInfo().btl_lose_off != 0;
        if (!spared) {
            user_param::HealPartyAllParamAll(kRestoreAll);
            CUserData& user = kx_main::SaveData().UserData;
            // The half taken away is rounded down, so the odd coin stays with the party: 101
            // becomes 101 - 50 = 51.
            user.set_Money(user.Money() - (user.Money() >> 1));
        }
        kx_battle::UpdateSpecialBattleRecordForLose();
    } else if (mode == ACT_PLAY_MODE::KAKUTOJYO) {
        ArenaDefeatMessage();
    }
    VigourMessage(true);
}

// The healing runs before PushPlayerSideStatus, so that call already finds the restored values.
// Swapping the two would hand it the state in which the battle ended.
void ArenaWin() {
    CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
    if (!cond.BattleLoadInMyParty() && !cond.BattleLoadIsFinalBattle()) {
        constexpr int kShown = 3;
        std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> side{};
        // The count is held to 0 to 3, so both loops below stay inside the array and look only at
        // the first three combatants chosen.
        const int count = std::clamp(
            kx_battle::btlChrMan().ChooseSide(0, side, static_cast<int>(side.size()), true, true, false, -1, false), 0,
            kShown);
        const bool healed = std::any_of(side.begin(), side.begin() + count, [](const BTL_CHARA_INFO* c) {
            return c &&
                   std::find(kArenaHealedUnits.begin(), kArenaHealedUnits.end(), c->unit_id) != kArenaHealedUnits.end();
        });
        // One listed unit among those looked at is enough to restore all of them.
        if (healed) {
            for (int i = 0; i < count; ++i) {
                if (!side[i]) continue;
                side[i]->sts_param.hp[1] = 9999;
                side[i]->sts_param.mp[1] = 255;
                side[i]->SetState(0, AI_STATUS_CTRL::AI_STATUS_CTRL_SET);
            }
        }
    }
    cond.PushPlayerSideStatus();
    if (cond.BattleLoadInMyParty())
        kx_battle::BtlMess().MakeMsgVictory_BattleLoad_InMyParty();
    else
        kx_battle::BtlMess().MakeMsgVictory_BattleLoad();
}

// The n-th living party member of the order (0 and 1 both give the first), or null.
BTL_CHARA_INFO* LivingMember(int n) { return RoundAI().getTopChara(0, true, false, true, n); }

// Whether the member took the item into its own inventory.
bool TakesIt(const BTL_CHARA_INFO* member, int item_id) {
    if (!member) return false;
    CUserData& user = kx_main::SaveData().UserData;
    // Unit ids of the party run on from BTL_USER_UNIT_ID, so that id plus 2 gives index 2.
    const int cid = member->unit_id - btl_chrinfo::BTL_USER_UNIT_ID;
    // The room is tested before anything is given. On false nothing has changed, and
    // TakeItemImmediately can try the next member or the bag.
    if (user.CheckItemSpaceNum(cid, item_id) <= 0) return false;
    user.GetItem(cid, item_id, 1);
    return true;
}

}  // namespace

// Computes the result, enters a summary in the battle record, then makes the messages and rewards
// that fit the result and the play mode. The gold comes from the same computed result, so
// CalcResult has to run before everything else.
void _battle_finish_result(CBattleCharaMan& btlman, BTL_ROUND_RESULT btl_result) {
    CBtlResultList& results = kx_battle::BtlResult();
    results.CalcResult(btl_result);
    const CHK_BTLROUND_INFO& outcome = results.GetResult();
    BTL_RESULTINFO summary;
    summary.result = static_cast<int32_t>(btl_result);
    summary.dead_num = 0;
    summary.first_attack = kx_battle::first_attack();
    summary.kaishin_num = 0;
    summary.end_inf = outcome;
    // The vigour count drops here for every result and mode, as long as the computed outcome says
    // that it was used.
    if (outcome.is_acted_genki()) BattleUtility::AddGenkiCount(-1);

    CBattleConditionManager& cond = kx_battle_cond::btlConditionMan();
    // Arena battles stay out of the battle record: neither the tension nor the summary of dead
    // members and kaishin counts is entered.
    if (!cond.IsInBattleLoad()) {
        CSaveBattleData& record = kx_main::SaveData().BattleData;
        for (int scene = 0; scene < kPartyMembers; ++scene) {
            BTL_CHARA_INFO* member = btlman.GetCharaInfoPtrScene(scene);
            // A scene position may be empty, so the summary covers only the members found.
            if (!member) continue;
            record.AddTensionMother(member->GetTameLevel());
            record.AddTensionSuka(member->GetTameLevel());
            summary.kaishin_num += member->kaishin_count;
            if (member->GetHp() == 0) ++summary.dead_num;
        }
        record.AddBattleResult(summary);
    }

    const ACT_PLAY_MODE mode = GetKXActionMode();
    CBtlMessage& mess = kx_battle::BtlMess();
    switch (btl_result) {
        case BTL_ROUND_RESULT::LOSE: Lose(mode); break;
        case BTL_ROUND_RESULT::WIN:
            if (mode == ACT_PLAY_MODE::BTL) {
                kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), btlman, 1);
                mess.MakeMsgVictory(results);
                AddMoney(outcome.gold);
                kx_battle::UpdateSpecialBattleRecordForWin();
            } else if (mode == ACT_PLAY_MODE::KAKUTOJYO) {
                ArenaWin();
            }
            VigourMessage(false);
            break;
        // For the special battles an escape counts as a loss, and in the arena it gives the defeat
        // message. The escape mark itself is set in every mode.
        case BTL_ROUND_RESULT::ESCAPE:
            if (mode == ACT_PLAY_MODE::BTL) {
                mess.MakeMsgEscape();
                kx_battle::UpdateSpecialBattleRecordForLose();
            } else if (mode == ACT_PLAY_MODE::KAKUTOJYO) {
                ArenaDefeatMessage();
            }
            AfterBattle::SetEscapePlayer(true);
            VigourMessage(false);
            break;
        // A draw changes neither the gold nor the special battle record.
        case BTL_ROUND_RESULT::HIKIWAKE:
            if (mode == ACT_PLAY_MODE::KAKUTOJYO) mess.MakeMsgHikiwake_BattleLoad();
            break;
        // Gives the gold, party values and record of a win, but makes no victory or vigour message
        // and does nothing in the arena.
        case BTL_ROUND_RESULT::COMPLETE:
            if (mode == ACT_PLAY_MODE::BTL) {
                kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), btlman, 1);
                AddMoney(outcome.gold);
                kx_battle::UpdateSpecialBattleRecordForWin();
            }
            break;
        default: break;
    }
}

bool _checkDropItem(CREATE_VIS_INFO& vis, BTL_CHARA_INFO* dropper, int drop_item_rate) {
    // A monster that has already been robbed drops nothing, and the drop is not even judged.
    if (!dropper || dropper->ai_params.is_stole_item) return false;
    const int item = RoundAI().JudgeDropItem(dropper->unit_id, drop_item_rate, 0);
    if (item <= 0) return false;
    dropper->ai_params.is_dropped_item = true;
    // A taker of 0 names nobody, so TakeItemImmediately chooses the receiver. It writes back the
    // unit and whether the bag was used, which the fields below pass on for display.
    int taker = 0;
    bool in_bag = false;
    TakeItemImmediately(item, taker, dropper->unit_id, in_bag, true);
    vis.take_item_id = item;
    vis.take_item_actor = kx_battle::btlChrMan().GetPartyCharaInfoPtrByUnit(taker);
    vis.take_item_target = dropper;
    vis.take_item_in_hukuro = in_bag;
    return true;
}

// Settles on a receiver, tries the inventories allowed by the arguments and falls back to the bag.
// taker_unit_id and in_hukuro are read as wishes and overwritten as answers, so a caller that
// reuses them for a second item has to set them again.
bool TakeItemImmediately(int item_id, int& taker_unit_id, int target_unit_id, bool& in_hukuro, bool save_data) {
    if (item_id <= 0) return false;
    // Without a living party member nothing is given, not even to the bag or to a named taker.
    BTL_CHARA_INFO* receiver = LivingMember(0);
    if (!receiver) return false;
    const bool named = taker_unit_id > 0;
    // A named unit that is not found leaves the first living member as receiver. The item is still
    // treated as meant for one member, so the others are not tried.
    if (named)
        if (BTL_CHARA_INFO* taker = kx_battle::btlChrMan().GetPartyCharaInfoPtrByUnit(taker_unit_id)) receiver = taker;

    BTL_CHARA_INFO* took = nullptr;
    if (!in_hukuro) {
        if (named) {
            // An unnamed item for which IsGetItemMessageSp is false skips the members and goes
            // straight to the bag.
            if (TakesIt(receiver, item_id)) took = receiver;
        } else if (kx_mes::IsGetItemMessageSp(item_id)) {
            // The order's first living member, then its second, third and fourth.
            for (int n = 1; n <= kPartyMembers && !took; ++n)
                if (BTL_CHARA_INFO* member = LivingMember(n); member && TakesIt(member, item_id)) took = member;
        }
    }
    if (took) {
        taker_unit_id = took->unit_id;
    } else {
        // The receiver is reported even when the bag takes the item, so the caller still has a
        // member to show.
        taker_unit_id = receiver->unit_id;
        kx_main::SaveData().UserData.GetItem(kBag, item_id, 1);
        in_hukuro = true;
    }
    // The monster's item count rises only for a known source unit and when the caller asks for it.
    if (target_unit_id > 0 && save_data) kx_main::SaveData().BattleData.CountupMonstersItem(target_unit_id, item_id);
    return true;
}

int TakeGoldImmediately(int gold) {
    AddMoney(gold);
    // The battle record gets the full amount, even where AddMoney stopped at the limit. The return
    // value is 0 in every case.
    kx_main::SaveData().BattleData.AddBattleMoney(gold);
    return 0;
}

// ---- Level-ups ----

void AssignLvUpInfo(mgCStack& /*stack*/) {
    std::vector<LVUP_INFO>& table = State().LvupInfo;
    // A table that exists is left alone with its contents and cursor, so a repeated call does not
    // clear it; InitLvUpInfo does.
    if (!table.empty()) return;
    table.resize(LVUP_INFONUM);
    InitLvUpInfo();
}

void InitLvUpInfo() {
    State().LvupInfoCnt = 0;
    for (LVUP_INFO& info : State().LvupInfo) {
        // A negative unit id marks the record as free for SearchLvUpInfo, and bonus points of 0
        // make PopLvUpInfo pass over it. The level keeps its old value, which counts for nothing
        // until the record is filled again.
        info.unit_id = -1;
        info.bonus_p = 0;
    }
}

LVUP_INFO* SearchLvUpInfo() {
    for (LVUP_INFO& info : State().LvupInfo)
        if (info.unit_id < 0) return &info;
    return nullptr;
}

void SetLvUpInfo(const LVUP_INFO& info) {
    if (LVUP_INFO* free = SearchLvUpInfo()) {
        // The id must be 0 or above. With a negative one the record would still count as free, and
        // the next call would overwrite it.
        free->unit_id = info.unit_id;
        free->level = info.level;
        free->bonus_p = info.bonus_p;
    }
}

// Walks on from the cursor and frees nothing. With bonus points 0, 5, 0, 3 in a table of four, the
// calls answer records 1 and 3, then 3 again. If no record has points, the last one comes back
// with 0, so the caller has to look at bonus_p. The pointer leads into the table itself.
LVUP_INFO* PopLvUpInfo() {
    std::vector<LVUP_INFO>& table = State().LvupInfo;
    if (table.empty()) return nullptr;
    const int last = static_cast<int>(table.size()) - 1;
    int16_t& cursor = State().LvupInfoCnt;
    // Once the cursor has passed the end, the last record answers again.
    int i = std::clamp<int>(cursor, 0, last);
    for (; i <= last; ++i) {
        if (table[i].bonus_p >= 1) {
            cursor = static_cast<int16_t>(i + 1);
            return &table[i];
        }
    }
    cursor = static_cast<int16_t>(last + 1);
    return &table[last];
}

// ---- Highest damage of a round ----

void InitDmgPerformance() {
    for (MAXDMG_SEARCH& info : State().maxdmg_info) info = MAXDMG_SEARCH();
}

// Adds to the record of that scene id, or takes the first free one: 30 and then 45 for the same
// monster make 75. When neither exists, the damage is not counted.
void SetDmgInfo(int scene_id, int dmg) {
    auto& table = State().maxdmg_info;
    MAXDMG_SEARCH* slot = nullptr;
    for (MAXDMG_SEARCH& info : table)
        if (info.scene_id == scene_id) slot = &info;
    // The search for a free record waits until the whole table has been looked through, so one
    // combatant never gets two records.
    if (!slot)
        for (MAXDMG_SEARCH& info : table)
            if (info.scene_id == -1) {
                slot = &info;
                break;
            }
    if (!slot) return;
    slot->scene_id = scene_id;
    // Summed in 64 bits and clamped, so that a large total stops at the limit and does not wrap.
    slot->dmg_p = static_cast<int32_t>(std::clamp<int64_t>(int64_t{slot->dmg_p} + dmg, INT32_MIN, INT32_MAX));
}

MAXDMG_SEARCH& ChooseDmgInfo() {
    auto& table = State().maxdmg_info;
    MAXDMG_SEARCH* best = &table[0];
    // The comparison is strict, so the earlier record wins a tie. Without any damage the first
    // record answers, with scene id -1 after a reset.
    for (MAXDMG_SEARCH& info : table)
        if (info.dmg_p > best->dmg_p) best = &info;
    return *best;
}

// Starts from cleared sums and rewinds the table before and after, since the reading cursor is
// shared with its other readers.
void CheckDmgPerformance(VIS_COMMAND& table, CBattleCharaMan& btlman) {
    InitDmgPerformance();
    table.Rewind();
    while (Ref<VIS_COMMAND_OBJ> command = table.GetVISInfo()) {
        // The count is held to the command's own capacity before it indexes target_info.
        const int count = std::clamp(command->target_idnum, 0, command->target_idmax);
        for (int i = 0; i < count; ++i) {
            const BTL_ACTION_TARGETINFO& record = *command->target_info[i];
            const BTL_CHARA_INFO* target = btlman.GetCharaInfoPtrScene(record.target_scene_id);
            if (!target || target->IsSide() != 1) continue;
            // Only these reactions count as damage; add_point is ignored for the others.
            switch (record.reaction) {
                case BTL_DMG_REACT::DMG:
                case BTL_DMG_REACT::DMG2:
                case BTL_DMG_REACT::DEAD:
                case BTL_DMG_REACT::DEAD2: SetDmgInfo(record.target_scene_id, record.add_point); break;
                default: break;
            }
        }
    }
    table.Rewind();
    const MAXDMG_SEARCH& best = ChooseDmgInfo();
    // A round without damage leaves scene id -1, which is passed on as unit -1.
    const BTL_CHARA_INFO* monster = best.scene_id >= 0 ? btlman.GetCharaInfoPtrScene(best.scene_id) : nullptr;
    kx_main::SaveData().BattleData.CheckMaxPerformance(monster ? monster->unit_id : -1, best.dmg_p, 1);
}

// ---- Special battles ----

void UpdateSpecialBattleRecordForAction(const BTL_CHARA_INFO* chara) {
    if (!chara || !chara->IsEnable()) return;
    const UNIT_CATEGORY category = chara->GetUnitCategory();
    const ACTION_DATA* action = chara->ai_params.p_action_data;
    if ((category != UNIT_CATEGORY::HERO && category != UNIT_CATEGORY::MONSTER_EX) || !action) return;
    if (action->effectType != ACTION_EFFECT_E::DAMAGE) return;
    // For MONSTER_EX any damaging action counts. A hero's is judged further by its type.
    bool attack = category == UNIT_CATEGORY::MONSTER_EX;
    if (!attack) {
        // A hero's skill from this list does not count as an attack, although its effect type is
        // damage.
        static constexpr std::array<int, 12> kHarmlessSkills{
            ACTION_LIST_E::SHINKUHA,     ACTION_LIST_E::BAKURETSUKEN,        ACTION_LIST_E::MOON_SALT,
            ACTION_LIST_E::SEKEN_DUKI,   ACTION_LIST_E::OSSAN_YOBI,          ACTION_LIST_E::NAGE_KISS,
            ACTION_LIST_E::HIP_ATTACK,   ACTION_LIST_E::SEXY_BEAM,           ACTION_LIST_E::PINK_TAIHOON,
            ACTION_LIST_E::MIRACLE_MOON, ACTION_LIST_E::MIWAKU_NO_MANAZASHI, ACTION_LIST_E::ANGEL_EYE};
        switch (action->actionType) {
            // A hero's action of this type counts only with an item in the first equipment place.
            case ACTION_TYPE::NULL_: attack = chara->sts_param.equip_item_no[0] > 0; break;
            case ACTION_TYPE::SKILL:
                attack = std::find(kHarmlessSkills.begin(), kHarmlessSkills.end(), chara->ai_params.action_id) ==
                         kHarmlessSkills.end();
                break;
            case ACTION_TYPE::SPELL:
            case ACTION_TYPE::ITEM:
            case ACTION_TYPE::MOSTECH: attack = true; break;
            default: break;
        }
    }
    if (!attack) return;

    struct SpecialBattle {
        int first, last, flag;
    };
    // The ranges are inclusive and do not overlap, so a group matches one row at most. Group 9055
    // falls in the fourth row: flag 45 is set to 1 and flag 56 goes up by 1.
    static constexpr std::array<SpecialBattle, 8> kSpecialBattles{{
        {9050, 9050, 36},
        {9051, 9052, 38},
        {9053, 9054, 44},
        {9055, 9056, 45},
        {9057, 9058, 46},
        {9059, 9060, 47},
        {9061, 9062, 48},
        {9063, 9070, 49},
    }};
    constexpr int kLoneGroup = 9036, kLoneFlag = 39, kCountFlag = 56;
    CKxSaveData& save = kx_main::SaveData();
    // The field keeps the last event battle's record after it ends: only a running one counts.
    if (!kx_ctrl_ext::IsRunEventBattle()) return;
    const int group = kx_ctrl_ext::GetEventBattleMonsterGroupID();
    // This group sets its own flag and leaves the count in flag 56 alone.
    if (group == kLoneGroup) {
        save.SetShortFlag(kLoneFlag, 1);
        return;
    }
    for (const SpecialBattle& battle : kSpecialBattles) {
        if (group < battle.first || group > battle.last) continue;
        save.SetShortFlag(battle.flag, 1);
        // The count rises with each attacking action that gets here, not once per battle.
        save.AddShortFlag(kCountFlag, 1);
        return;
    }
}

}  // namespace kx::btl_playdata
