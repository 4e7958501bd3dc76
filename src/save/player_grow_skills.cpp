// The skill lines of the characters, and the queries over the skill table.

#include "app/field/kx_main_save.hpp"
#include "battle/ai/action_def.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "text/table/message_manager.hpp"

namespace kx::player_grow {
namespace {

// The row is the character id and the column is the line number that get_personal_skill_id takes
// and get_personal_same_skill returns. Reordering a row therefore renumbers that character's
// lines. No skill stands twice in a row, so a skill has one line per character.
constexpr SKILL_INDEX_ID skill_id_table[kCharaCount][kSkillLineCount] = {
    {SKILL_ID_SWORD, SKILL_ID_SPEAR, SKILL_ID_THROW, SKILL_ID_FIGHT, SKILL_ID_BRAVE},
    {SKILL_ID_AXE, SKILL_ID_KNOCK, SKILL_ID_SICKLE, SKILL_ID_FIGHT, SKILL_ID_KIDNESS},
    {SKILL_ID_SHORT_SWORD, SKILL_ID_WHIP, SKILL_ID_STICK, SKILL_ID_FIGHT, SKILL_ID_SEXUAL},
    {SKILL_ID_SWORD, SKILL_ID_BOW, SKILL_ID_STICK, SKILL_ID_FIGHT, SKILL_ID_CHARISMA},
};

constexpr int kTopSkillLevel = 10;

// These two status bonuses are always listed in this order.
constexpr int kEarlierBonus = 2057;
constexpr int kLaterBonus = 2058;

using Granted = std::span<const LEARN_SKILL_INFO*>;

// Gives the first match in table order, as a pointer to the table's own entry, or null.
const LEARN_SKILL_INFO* FindEntry(auto matches) {
    const auto entries = player_skill_header().InUse();
    const auto entry = std::ranges::find_if(entries, matches);
    return entry == entries.end() ? nullptr : &*entry;
}

// `mess_offset` counts levels from 0: the entry with offset 0 is the one that brings level 1.
const LEARN_SKILL_INFO* FindLevel(int unit_id, int skill_id, int levelIndex) {
    return FindEntry([&](const LEARN_SKILL_INFO& entry) {
        return entry.chara_id == unit_id && entry.type == skill_id && entry.mess_offset == levelIndex;
    });
}

// `side` selects which end of the replacement is compared, so one search serves both directions.
// `replace_chara` and `replace` are parallel: the same index describes one rule.
const LEARN_SKILL_REPLACE* FindReplacement(int chara_id, int16_t LEARN_SKILL_REPLACE::*side, int action) {
    const LEARN_SKILL_INFO_HEADER& header = player_skill_header();
    for (int index = 0; index < header.replace_num; ++index) {
        if (header.replace_chara[index] == chara_id && header.replace[index].*side == action)
            return &header.replace[index];
    }
    return nullptr;
}

// Actions up to kLastActionRecord need SK_GET_USEABLE, and those above kSpecialActionTop need
// SK_GET_STATUS. The range between them is listed whatever the bits say, and numbers below 1 are
// not listed at all.
bool IsSelected(int action, int get_type_bit) {
    if (action < 1) return false;
    if (action <= kLastActionRecord) return (get_type_bit & SK_GET_USEABLE) != 0;
    return action <= kSpecialActionTop || (get_type_bit & SK_GET_STATUS) != 0;
}

auto FindAction(auto list, int action) { return std::ranges::find(list, action, &LEARN_SKILL_INFO::action_id); }

// A stronger action moves into the place of the weaker one, and is dropped when that one is not listed.
Granted ApplyReplacements(Granted list, int chara_id) {
    // The index stays put after a removal, because the next entry has slid into that place. With
    // A, B, C, where C replaces A, C is written over A and then taken out of the third place,
    // which leaves C, B.
    for (int index = 0; index < engine::Count(list);) {
        const LEARN_SKILL_REPLACE* replacement = search_replace_skill(list[index]->action_id, chara_id);
        if (!replacement) {
            ++index;
            continue;
        }
        if (const auto weaker = FindAction(list, replacement->src_skill_id); weaker != list.end())
            *weaker = list[index];
        // The shift works inside the caller's table, and the span is then cut by one. Old pointers
        // remain behind the new end, so the caller may read no further than the returned count.
        std::shift_left(list.begin() + index, list.end(), 1);
        list = list.first(list.size() - 1);
    }
    return list;
}

void ApplySpecialCases(Granted list, int chara_id, int now_lv) {
    // The strong action takes the weak one's slot, so the count stays the same. Its entry comes
    // straight from the skill table, without a look at its own point cost; what counts is the
    // level and that the weak action is listed.
    if (chara_id == kBrumoId && now_lv >= kBrumoUpgradeLevel) {
        const auto weak = FindAction(list, kBrumoWeakAction);
        const LEARN_SKILL_INFO* strong = search_skillid(kBrumoId, kBrumoStrongAction);
        if (weak != list.end() && strong) *weak = strong;
    }
    const auto earlier = FindAction(list, kEarlierBonus);
    const auto later = FindAction(list, kLaterBonus);
    // A missing later bonus is the end iterator, which is not before `earlier`, so this one
    // comparison also covers that case.
    if (earlier != list.end() && later < earlier) std::iter_swap(earlier, later);
}

// Keeps a wrong count within the table: -1 gives an empty list, and a count above the size gives
// the whole table.
auto Front(std::span<const LEARN_SKILL_INFO* const> table, int table_num) {
    return table.first(std::clamp(table_num, 0, engine::Count(table)));
}

}  // namespace

const LEARN_SKILL_INFO* search_skillid(int chara_id, int action_id) {
    return FindEntry(
        [&](const LEARN_SKILL_INFO& entry) { return entry.chara_id == chara_id && entry.action_id == action_id; });
}

const LEARN_SKILL_REPLACE* search_replace_skill(int skill_id, int chara_id) {
    return FindReplacement(chara_id, &LEARN_SKILL_REPLACE::dst_skill_id, skill_id);
}

const LEARN_SKILL_REPLACE* search_replace_skill_dst(int src_skill_id, int chara_id) {
    return FindReplacement(chara_id, &LEARN_SKILL_REPLACE::src_skill_id, src_skill_id);
}

int GetLearningSkill(int chara_id, SKILL_INDEX_ID skill_id, int skill_point, int now_lv, Granted table,
                     int get_type_bit, bool replace_check) {
    int count = 0;
    for (const LEARN_SKILL_INFO& entry : player_skill_header().data) {
        // The first entry with a type below 1 ends the table. The other test stops the loop once
        // the caller's table is full, before a write could pass its end.
        if (entry.type < 1 || count == engine::Count(table)) break;
        if (entry.type == skill_id && entry.chara_id == chara_id && entry.point <= skill_point &&
            IsSelected(entry.action_id, get_type_bit)) {
            table[count++] = &entry;
        }
    }
    // Without `replace_check` the special cases are left out too, so `now_lv` has no effect and
    // the entries stay in table order.
    if (!replace_check) return count;
    const Granted list = ApplyReplacements(table.first(count), chara_id);
    ApplySpecialCases(list, chara_id, now_lv);
    return engine::Count(list);
}

int GetActionIDSkillListID(int skill_id, std::span<const LEARN_SKILL_INFO* const> table, int table_num) {
    const auto list = Front(table, table_num);
    const auto entry = FindAction(list, skill_id);
    return entry == list.end() ? -1 : static_cast<int>(entry - list.begin());
}

int CountActionIDSkillList(int skill_id, std::span<const LEARN_SKILL_INFO* const> table, int table_num) {
    return static_cast<int>(std::ranges::count(Front(table, table_num), skill_id, &LEARN_SKILL_INFO::action_id));
}

int GetSkillTypeForActionID(int chara_id, int action_id) {
    const LEARN_SKILL_INFO* entry = search_skillid(chara_id, action_id);
    return entry ? entry->type : -1;
}

int CheckEnableUseSkill(int chara_id, int action, int /*equip*/) {
    // These are the result codes 0 to 3 that callers receive, so their order matters.
    enum { kAllowed, kLacksEquipment, kNeedsBareHands, kWithShield };
    const LEARN_SKILL_INFO* entry = IsCharaId(chara_id) ? search_skillid(chara_id, action) : nullptr;
    // An unknown character, an action without an entry and a personal skill all count as allowed,
    // before any equipment is looked at.
    if (!entry || IsPersonalSkill(entry->type)) return kAllowed;

    const CUserData& party = kx_main::SaveData().UserData;
    if (entry->type == SKILL_ID_FIGHT) return party.CheckSwordType(chara_id) != WTYPE_NONE ? kNeedsBareHands : kAllowed;
    // An item number below 1 means that no shield is worn. This branch never gives 0: a worn
    // shield has its own code, 3.
    if (entry->type == SKILL_ID_SHIELD)
        return party.GetNowEquipNo(chara_id, EQUIP_ITEM_SHIELD) < 1 ? kLacksEquipment : kWithShield;
    const SKILL_INDEX_ID weapon = itemdata::GetItemSkillType(party.GetNowEquipNo(chara_id, EQUIP_ITEM_WEAPON));
    // The weapon's skill goes through WieldedSkill first, so the comparison depends on the
    // character as well as on the item.
    return WieldedSkill(chara_id, weapon) == entry->type ? kAllowed : kLacksEquipment;
}

SKILL_INDEX_ID get_personal_skill_id(int unit_id, int no) {
    // The character id has to be tested first, since the second test already reads that
    // character's row.
    return IsCharaId(unit_id) && engine::HasIndex(skill_id_table[unit_id], no) ? skill_id_table[unit_id][no]
                                                                               : SKILL_ID_NONE;
}

int get_personal_same_skill(int unit_id, SKILL_INDEX_ID skill_id) {
    if (!IsCharaId(unit_id)) return -1;
    // Counts down so that a failed search ends at -1, which is the result for "no such line". For
    // character 0, SKILL_ID_SPEAR gives 1 and SKILL_ID_AXE gives -1.
    int line = kSkillLineCount - 1;
    while (line >= 0 && skill_id_table[unit_id][line] != skill_id) --line;
    return line;
}

int get_skill_point_elemno(int unit_id, int item_no) {
    return get_personal_same_skill(unit_id, itemdata::GetItemSkillType(item_no));
}

int GetNowSkillLevel(int unit_id, int skill_id, int sk_point, int& next) {
    int level = 0;
    // Takes the highest level among the entries that the points reach, so the entries need not be
    // sorted by cost. Reaching the entry with offset 2 means level 3; reaching none means level 0.
    for (const LEARN_SKILL_INFO& entry : player_skill_header().InUse()) {
        if (entry.chara_id == unit_id && entry.type == skill_id && entry.point <= sk_point)
            level = std::max(level, entry.mess_offset + 1);
    }
    if (level <= kTopSkillLevel) {
        // Offsets run one behind levels, so the entry for the next level has the current level as
        // its offset. If it costs 42 points and the character has 30, `next` becomes 12.
        const LEARN_SKILL_INFO* following = FindLevel(unit_id, skill_id, level);
        next = following ? following->point - sk_point : 0;
    }
    return level;
}

int get_need_skill_point(int unit_id, SKILL_INDEX_ID skill_id, int skillLv) {
    // `skillLv` serves directly as the offset: level 0 asks for the cost of level 1.
    const LEARN_SKILL_INFO* entry = FindLevel(unit_id, static_cast<int8_t>(skill_id), skillLv);
    return entry ? entry->point : -1;
}

bool GetSkillTypeString(std::u16string& buff, int skilltype, int sing_or_plur) {
    constexpr int kFirstSkillName = 62400;
    // Indexed by skill id: id 7 has offset 15 and so reads message 62415. A new id without an
    // offset here would be filled with 0 and show the name at 62400.
    constexpr std::array<int, SKILL_ID_NUM> kNameOffsets = {0, 0, 1, 2, 3, -1, 4, 15, 16, 17, 19, 5, 6, 12, 9, 11, 14};
    if (!engine::HasIndex(kNameOffsets, skilltype)) return false;
    if (sing_or_plur == 1 && skilltype != SKILL_ID_NONE) {
        const auto name = MessageManager::GetCommonMsgBody(kFirstSkillName + kNameOffsets[skilltype], true);
        if (name && !name->empty()) buff = *name;
    }
    // True means that the id is in range, not that a name was written. `buff` keeps its old text
    // for SKILL_ID_NONE, for another `sing_or_plur`, and when the message is missing or empty.
    return true;
}

}  // namespace kx::player_grow
