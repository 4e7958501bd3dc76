// Setting a character up at a level, and the lists of the actions that a character can use.

#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"

namespace kx::user_param {
namespace {

// The hero's spell that needs a sword, and the form that takes its place once Stormbreak is learnt.
constexpr int kSwordSpell = 140;
constexpr int kGreaterSwordSpell = 541;

const ACTION_DATA* ActionData(int action) { return kx_battle::monsterAI().getActionDataPtr(action); }

// Copies as much as fits, and returns how much that was.
int CopyInto(std::span<int> table, std::span<const int> actions) {
    const int count = std::min(engine::Count(table), engine::Count(actions));
    std::copy_n(actions.begin(), count, table.begin());
    return count;
}

// Collects the known spells first and then what the skill lines grant, each action once. A
// character without a status record gets an empty list.
std::vector<int> UseableActions(int chara_id, ACTION_RADIUS scene, ACTION_TYPE type, bool checkWeapon) {
    const CUserData& party = kx_main::SaveData().UserData;
    const KX_PERSON_STATUS_PARAM* status = party.GetUnitParamCharaID(chara_id);
    if (!status) return {};
    const int weapon = party.GetNowEquipNo(chara_id, EQUIP_ITEM_WEAPON);
    // With no weapon the character counts as using SKILL_ID_FIGHT, so the abilities of that line
    // stay open.
    const SKILL_INDEX_ID weaponSkill = weapon > 0 ? itemdata::GetItemSkillType(weapon) : SKILL_ID_FIGHT;

    std::vector<int> actions;
    const auto offer = [&](int action, bool withAbilities) {
        const ACTION_DATA* data = action > 0 ? ActionData(action) : nullptr;
        if (!data || !Overlaps(scene, data->actionRadius) || (type >= ACTION_TYPE::NULL_ && type != data->actionType))
            return;
        // A skill line whose weapon is not in hand still gives its actions of other types; only
        // those of type SKILL are held back.
        if (!withAbilities && data->actionType == ACTION_TYPE::SKILL) return;
        if (!_check_sameinfo(actions, 0, engine::Count(actions), action)) actions.push_back(action);
    };

    for (const USER_ACTTBL_MAGIC_INFO& spell : player_grow::GetSpellTable(chara_id)) {
        // This spell needs a sword even when checkWeapon is false.
        if (spell.action_tag_id == kSwordSpell && weaponSkill != SKILL_ID_SWORD) continue;
        if (status->CheckMagicBit(spell.bit_no)) offer(spell.action_tag_id, true);
    }
    for (int line = 0; line < kSkillLineCount; ++line) {
        const SKILL_INDEX_ID skill = player_grow::get_personal_skill_id(chara_id, line);
        const bool atHand = !checkWeapon || line == kPersonalSkillLine || skill == weaponSkill;
        player_grow::SkillList granted;
        const int count = player_grow::GetLearningSkill(chara_id, skill, status->GetSkillParam(line), status->Level,
                                                        granted, player_grow::SK_GET_USEABLE, true);
        for (const LEARN_SKILL_INFO* entry : std::span(granted).first(count)) offer(entry->action_id, atHand);
    }
    // The greater spell takes the place of the sword spell and is not listed beside it: 140, 12,
    // 541 becomes 140, 12 and then 541, 12. Without a sword in hand 140 was not offered, so 541 is
    // removed and nothing brings it back.
    if (status->CheckMagicBitDirect(player_grow::kStormbreakMask) && std::erase(actions, kGreaterSwordSpell) > 0) {
        std::ranges::replace(actions, kSwordSpell, kGreaterSwordSpell);
    }
    return actions;
}

void AddItemActions(int unit_id, KX_AI_PARAM& table) {
    constexpr int kActionNotForAi = 237;
    // Entries before this index are not items, so the search for repeats begins here. It compares
    // item numbers, not actions: a second stack of the same item is skipped, but two different
    // items with the same action are both listed.
    const int firstItem = table.action_num;
    const auto slots = kx_main::SaveData().UserData.PartyItemData.GetItemAdr(unit_id);
    for (int slot = 0; slot < engine::Count(slots) && table.action_num < AI_PARAM_ACTION_LIST_MAX; ++slot) {
        const int16_t item_no = slots[slot].item_no;
        const int action = itemdata::GetActionBattleID(item_no);
        if (action < 1 || action == kActionNotForAi || itemdata::IsItemSpend(item_no)) continue;
        const auto listed = std::span(table.use_item_no).subspan(firstItem, table.action_num - firstItem);
        if (std::ranges::count(listed, item_no) > 0) continue;

        table.action_id[table.action_num] = action;
        table.use_item_no[table.action_num] = item_no;
        table.use_have_item_no[table.action_num] = static_cast<int16_t>(slot);
        ++table.action_num;
    }
}

}  // namespace

void PlayerLevelUp(int unit_id, int lv) {
    CUserData& party = kx_main::SaveData().UserData;
    KX_PERSON_STATUS_PARAM* status = party.GetUnitParamCharaID(unit_id);
    if (!status) return;

    using enum _BASE_USERPARAM;
    constexpr std::pair<KX_PERSON, _BASE_USERPARAM> kColumns[] = {
        {KX_PERSON_PARAM_HPMAX, HP},    {KX_PERSON_PARAM_MPMAX, MP},      {KX_PERSON_PARAM_POWER, POWER},
        {KX_PERSON_PARAM_SPEED, SPEED}, {KX_PERSON_PARAM_MAMORI, MAMORI}, {KX_PERSON_PARAM_WIZDOM, IQ},
    };
    status->Initialize();
    for (const auto& [param, column] : kColumns)
        status->SetCharaParam(param, player_grow::GetUserBaseParam(unit_id, 1, column));

    // Level counts from 0 and lv from 1, so lv 5 stops at Level 4, and lv 1 or less adds no level.
    // Each pass tops the experience up to the next threshold: with 12 held and 30 needed it adds
    // 18. The loop relies on each pass raising Level.
    while (status->Level + 1 < lv && status->Level < kMaxLevelIndex) {
        status->AddExp(player_grow::GetNextExp(unit_id, status->Level + 1) - static_cast<int>(status->exp));
        party.LevelUp(unit_id, nullptr);
    }
    party.AddHp(unit_id, kMaxParam);
    party.AddMp(unit_id, kMaxParam);
    // The empty list means that actions are learnt but not reported. A call handles one type,
    // hence the two calls.
    CheckUserActMagicTable(unit_id, status, {}, ACTION_TYPE::SPELL);
    CheckUserActMagicTable(unit_id, status, {}, ACTION_TYPE::SKILL);
}

int CheckUserActMagicTable(int cid, KX_PERSON_STATUS_PARAM* chara_info, std::span<int> action_id, ACTION_TYPE type) {
    if (!chara_info) return 0;
    std::vector<int> learnt;
    for (const USER_ACTTBL_MAGIC_INFO& spell : player_grow::GetSpellTable(cid)) {
        // Actions whose bit is already set are skipped, so a second call at the same level finds
        // nothing new.
        if (spell.action_tag_id <= 0 || chara_info->Level < spell.level || chara_info->CheckMagicBit(spell.bit_no))
            continue;
        const ACTION_DATA* data = ActionData(spell.action_tag_id);
        if (!data || data->actionType != type) continue;
        chara_info->SetMagicBit(KX_PERSON_STATUS_PARAM::MagicMask(spell.bit_no));
        learnt.push_back(spell.action_tag_id);
    }
    // The bits are set by now, so an action that does not fit in the list is learnt all the same;
    // the result counts only the listed ones.
    return CopyInto(action_id, learnt);
}

int CheckPowerupUserAct(int cid, int level, std::span<int> powerup_action_table, int powerup_action_table_num,
                        ACTION_TYPE type) {
    // The level passed in is the shown one and kBrumoUpgradeLevel counts from 0, hence the + 1.
    if (cid != kBrumoId || level != player_grow::kBrumoUpgradeLevel + 1 || powerup_action_table_num < 1) return 0;
    std::vector<int> actions = UseableActions(cid, ACTION_RADIUS::BATTLE, type, false);
    std::erase_if(actions, [](int action) { return action != player_grow::kBrumoStrongAction; });
    return CopyInto(powerup_action_table, actions);
}

int GetUseableActMagicList(int chara_id, ACTION_RADIUS use_scene, std::span<int> arg_tbl, int arg_ofs, int num,
                           ACTION_TYPE action_Type, bool now_equip_check) {
    if (!IsCharaId(chara_id) || !engine::HasIndex(arg_tbl, arg_ofs)) return 0;
    const std::span<int> room = arg_tbl.subspan(arg_ofs);
    // With 10 entries, offset 4 and num 20, only the 6 entries behind the offset are zeroed.
    std::fill_n(room.begin(), std::min(num, engine::Count(room)), 0);
    return CopyInto(room, UseableActions(chara_id, use_scene, action_Type, now_equip_check));
}

bool _check_sameinfo(std::span<const int> tbl, int arg_ofs, int total, int target) {
    if (!engine::HasIndex(tbl, arg_ofs)) return false;
    // The total is cut to what follows arg_ofs: with 5 entries, offset 3 and total 9, two are
    // searched.
    return std::ranges::count(tbl.subspan(arg_ofs, std::clamp(total, 0, engine::Count(tbl) - arg_ofs)), target) > 0;
}

// Builds the list in blocks: three basic actions, spells, skills, items. Items must come last,
// since each GetUseableActMagicList call zeroes action_id from its offset to the end.
int GetPlayerAiActionParam(int unit_id, KX_AI_PARAM& ai_table, int /*tactics*/, bool useItem) {
    constexpr std::array kAttackByRange = {75, 260, 261, 612, 613, 614};
    constexpr int kGuardAction = 78;
    constexpr int kChargeAction = 262;

    const int range = kx_main::SaveData().UserData.BtlActionRange(unit_id);
    ai_table = {};
    int& count = ai_table.action_num;
    // A range outside the table falls back to entry 0: range 2 gives 261, range 9 gives 75.
    count = CopyInto(ai_table.action_id, std::array{kAttackByRange[engine::HasIndex(kAttackByRange, range) ? range : 0],
                                                    kGuardAction, kChargeAction});
    for (const ACTION_TYPE type : {ACTION_TYPE::SPELL, ACTION_TYPE::SKILL}) {
        // The count is also the next free index: after 3 basic actions and 5 spells, the skills
        // start at index 8. In a full table that index is out of range and the call adds 0.
        count += GetUseableActMagicList(unit_id, ACTION_RADIUS::BATTLE, ai_table.action_id, count,
                                        AI_PARAM_ACTION_LIST_MAX - count, type, true);
    }
    if (useItem) AddItemActions(unit_id, ai_table);
    return count;
}

}  // namespace kx::user_param
