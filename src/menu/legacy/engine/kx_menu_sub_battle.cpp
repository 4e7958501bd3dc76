/*
 * Keeps a circular list of the living monsters, moves the player's target choice around it, and
 * writes the enemy names and counts for the battle windows. UpdateCmdTargetInfo rebuilds the
 * circle from the battle's characters; target selection, the automatic range check and the
 * parameterless MakeEnemyGroupList do this first, while the other list makers use the circle as it
 * stands. The links are pointers into an array in the shared state, so an entry must not be kept
 * across a rebuild. Groups are addressed by their place among the groups still alive, which can
 * differ from their group id.
 */
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "text/message_grammar.hpp"

// The living monsters as a battle command sees them: a circle of entries, group after group.
namespace kx::kx_menu_sub {
namespace {

// Scene ids from here upward are turned into target flag slots: scene 130 is slot 2.
constexpr int kFirstMonsterScene = 128;
constexpr int kNominative = 0, kIndefinite = 1;
constexpr char16_t kCountSeparator = 64805;  // a font control code before the count
constexpr int kEnemyListMessageBase = 34;
constexpr int kNameX = 30, kCountX = 250, kFirstY = 30, kRowH = 25;

// An absent or empty entry gives -1, which lets the walks below compare groups without testing for
// null each time.
int GroupOf(const BTL_SEL_INFO* entry) { return entry && entry->info ? static_cast<int>(entry->info->group_id) : -1; }

bool IsGroupRange(TARGET_RANGE range) { return range == TARGET_RANGE::GROUP || range == TARGET_RANGE::GROUP_OMIT_SELF; }

// Converts a group id into its index among the living groups. If the first group is dead, the
// second has index 0. An id that is not listed also gives 0.
int ListedGroupIndex(int group_id) {
    const State& s = state();
    for (int g = 0; g < s.btl_grp_num; ++g) {
        if (GroupOf(s.btl_sel_grp[g]) == group_id) return g;
    }
    return 0;
}

// The entry's place within its group, counted along the circle from entry 0.
int IndexInGroup(const BTL_SEL_INFO* target) {
    const State& s = state();
    const BTL_SEL_INFO* entry = &s.btl_sel_info[0];
    int count = 0, group = GroupOf(entry);
    // The guard ends the walk even if the links never lead back to entry 0.
    for (int guard = 0; guard < kSelEntries; ++guard) {
        // Counting restarts at each change of group, which works because the members of a group
        // stand side by side. In a circle A, A, B the third entry has place 0.
        if (GroupOf(entry) != group) {
            group = GroupOf(entry);
            count = 0;
        }
        if (entry == target) return count;
        ++count;
        entry = entry->next;
        if (!entry || entry == &s.btl_sel_info[0]) break;
    }
    return 0;
}

// The reverse of IndexInGroup. If the wanted place no longer exists, for instance because the
// group has shrunk since the last call, the first entry of the circle is returned.
BTL_SEL_INFO* FindEntry(int group_id, int sel) {
    State& s = state();
    BTL_SEL_INFO* entry = &s.btl_sel_info[0];
    int count = 0, group = GroupOf(entry);
    for (int guard = 0; guard < kSelEntries; ++guard) {
        if (GroupOf(entry) != group) {
            group = GroupOf(entry);
            count = 0;
        }
        if (group == group_id && count == sel) return entry;
        ++count;
        entry = entry->next;
        if (!entry || entry == &s.btl_sel_info[0]) break;
    }
    return &s.btl_sel_info[0];
}

// A group step lands on the head of the neighbouring group; a monster step on the neighbouring entry.
BTL_SEL_INFO* Walk(BTL_SEL_INFO* start, int step, bool by_group) {
    BTL_SEL_INFO* entry = start;
    for (int guard = 0; guard < kSelEntries; ++guard) {
        BTL_SEL_INFO* const next = step < 0 ? entry->prev : entry->next;
        // A full turn found nothing else to land on, so the selection stays. A group step ends
        // here when only one group is left.
        if (!next || next == start) return start;
        entry = next;
        const bool other_group = GroupOf(entry) != GroupOf(start);
        // Going backward reaches the last member of the previous group first; the lookup moves on
        // to its head, so both directions land on the same entry.
        if (by_group && other_group) return state().btl_sel_grp[ListedGroupIndex(GroupOf(entry))];
        // A neighbour with the same group and the same group_list_id counts as the same choice and
        // is passed over.
        if (!by_group && (other_group || entry->info->group_list_id != start->info->group_list_id)) return entry;
    }
    return start;
}

// form picks the word from the dictionary entry: callers pass 0 for one monster and 1 for several.
// A name without an entry is used as it is.
std::u16string WordForm(const std::u16string& name, int form) {
    const WORD_INFO* const word = lang_func::SearchHashWordInfo(name);
    const std::u16string& text = word ? word->m_word[form] : name;
    return message::StrCopy_NounConv(kx_mes::ConvertStringKX(text), kNominative, kIndefinite);
}

// "x" and the count right-aligned in two places.
std::u16string CountText(int count) {
    const std::string digits = std::to_string(count);
    std::u16string text = u"x";
    // 3 becomes "x 3" and 12 becomes "x12", so the digits line up between rows.
    if (digits.size() < 2) text += u' ';
    for (const char digit : digits) text += static_cast<char16_t>(digit);
    return text;
}

}  // namespace

// Leaves the links and group heads null and the counts zero, which readers take to mean that there
// is no target.
void InitCmdTargetInfo() {
    State& s = state();
    for (BTL_SEL_INFO& entry : s.btl_sel_info) entry = {};
    s.btl_grp_num = 0;
    s.btl_sel_grp.fill(nullptr);
    s.btl_sel_num.fill(0);
}

// Packs the survivors of the monster groups into btl_sel_info in group order. With two alive in
// the first group, none in the second and one in the third, btl_grp_num is 2 and the counts are 2
// and 1.
void UpdateCmdTargetInfo() {
    InitCmdTargetInfo();
    State& s = state();
    int used = 0;
    for (int group = static_cast<int>(GROUP_ID::MONSTERS1); group <= static_cast<int>(GROUP_ID::MONSTERS4); ++group) {
        std::array<BTL_CHARA_INFO*, kSelEntries> found{};
        // The clamp keeps the loop inside found whatever count comes back.
        const int count =
            std::clamp(kx_battle::btlChrMan().ChooseGroup(group, found, kSelEntries, true, false, false, -1, false), 0,
                       kSelEntries);
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            if (!found[i] || found[i]->GetHp() < 1 || used >= kSelEntries) continue;
            BTL_SEL_INFO& entry = s.btl_sel_info[used];
            entry.info = found[i];
            // The link is made across group borders too, so the circle runs from the end of one
            // group into the next.
            if (used > 0) {
                entry.prev = &s.btl_sel_info[used - 1];
                s.btl_sel_info[used - 1].next = &entry;
            }
            // The first survivor becomes the head. btl_grp_num moves on only after a group that
            // kept somebody, so wiped-out groups leave no gap.
            if (kept == 0) s.btl_sel_grp[s.btl_grp_num] = &entry;
            ++kept;
            ++used;
        }
        if (kept == 0) continue;
        s.btl_sel_num[s.btl_grp_num] = kept;
        ++s.btl_grp_num;
    }
    // Closes the circle. A lone monster becomes its own neighbour in both directions; with nobody
    // alive the links stay null.
    if (used > 0) {
        s.btl_sel_info[used - 1].next = &s.btl_sel_info[0];
        s.btl_sel_info[0].prev = &s.btl_sel_info[used - 1];
    }
}

// Returns 1 when the range leaves nothing to choose and fills in the action's target; 0 means a
// choice is still needed or the range is not handled. A group range is settled by a single living
// group, a single target only by a single living monster.
int CheckAutoBtlRange(BTL_AI_PARAM& ai) {
    UpdateCmdTargetInfo();
    const State& s = state();
    const auto set = [&](GROUP_ID group, int list_id) {
        ai.target_group_id = group;
        ai.target_group_list_id = list_id;
        ai.action_count = 0;
        ai.action_count_max = 1;
        ai.action_deny_metamorphose = false;
        return 1;
    };
    const BTL_SEL_INFO* const head = s.btl_sel_grp[0];
    switch (ai.range) {
        case TARGET_RANGE::ALL:
        // A range over all monsters needs no particular target, so the first group id is set
        // without looking at who is alive.
        case TARGET_RANGE::ALL_OMIT_SELF: return set(GROUP_ID::MONSTERS1, 0);
        case TARGET_RANGE::GROUP:
        case TARGET_RANGE::GROUP_OMIT_SELF:
            if (s.btl_grp_num != 1) return 0;
            if (!head || !head->info) return 1;
            return set(head->info->group_id, 0);
        case TARGET_RANGE::ONE:
            if (s.btl_grp_num != 1 || s.btl_sel_num[0] != 1) return 0;
            if (!head || !head->info) return 1;
            return set(head->info->group_id, head->info->group_list_id);
        default: return 0;
    }
}

// grp and sel carry the selection in and out, so the caller passes back what it got last time. The
// circle is rebuilt on each call, which drops monsters that have died in between. With nobody left
// the outputs keep their old values. The return value is 0 on every path.
int GetNowSelectTarget(TARGET_RANGE range, int& grp, int& sel, int& list_id, int& group_list_id, int& true_grp) {
    UpdateCmdTargetInfo();
    State& s = state();
    if (s.btl_grp_num == 0) return 0;  // nobody to choose: the circle is empty
    // An index that is out of range starts from the first monster group; if that group is gone,
    // FindEntry falls back to the first entry.
    const int group_id =
        grp >= 0 && grp < s.btl_grp_num ? GroupOf(s.btl_sel_grp[grp]) : static_cast<int>(GROUP_ID::MONSTERS1);
    BTL_SEL_INFO* entry = FindEntry(group_id, sel);

    const CGamePad& pad = mloop::GetMainGamePad();
    if (range == TARGET_RANGE::ONE) {
        // One axis steps between groups and the other between monsters. The chain takes at most
        // one step per call, and the earlier test wins.
        if (pad.Down(0x1000)) {
            entry = Walk(entry, -1, true);
        } else if (pad.Down(0x4000)) {
            entry = Walk(entry, 1, true);
        } else if (pad.Down(0x8000)) {
            entry = Walk(entry, -1, false);
        } else if (pad.Down(0x2000)) {
            entry = Walk(entry, 1, false);
        }
    } else if (IsGroupRange(range)) {
        // Each mask joins a group key with a monster key (0x9000 is 0x1000 with 0x8000), because a
        // group range has no single monster to step to.
        if (pad.Down(0x9000)) {
            entry = Walk(entry, -1, true);
        } else if (pad.Down(0x6000)) {
            entry = Walk(entry, 1, true);
        }
    }
    if (!entry->info) return 0;
    // grp counts living groups, whereas true_grp is the distance from the first group id. If only
    // the group two ids above it is alive, grp is 0 and true_grp is 2.
    grp = ListedGroupIndex(GroupOf(entry));
    true_grp = GroupOf(entry) - static_cast<int>(GROUP_ID::MONSTERS1);
    sel = IndexInGroup(entry);
    group_list_id = entry->info->group_list_id;
    list_id = entry->info->monster_sub_id;

    const auto flag = [&](const BTL_CHARA_INFO* info) {
        // The slot is tested against both ends before writing, so other scene ids raise no flag.
        const int slot = info->scene_id - kFirstMonsterScene;
        if (info->scene_id >= kFirstMonsterScene && slot < kTargetFlags) s.KXBattle_TargetFlag[slot] = true;
    };
    if (range == TARGET_RANGE::ONE) {
        flag(entry->info);
    } else if (IsGroupRange(range)) {
        const BTL_SEL_INFO* member = s.btl_sel_grp[grp];
        // The count has to end this loop: next leads on into the following group, or back to the
        // head when there is only one.
        for (int i = 0; member && member->info && i < s.btl_sel_num[grp]; ++i, member = member->next)
            flag(member->info);
    }
    return 0;
}

// Writes a name and, for more than one monster, a count for each living group. It does not refresh
// the circle, so UpdateCmdTargetInfo must have run before.
void MakeMesEnemyList() {
    State& s = state();
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return;
    parts->SetVisibility(MUID_FRM_BTL_FONT_ENEMY_CONTROL, false, true);
    parts->SetVisibility(MUID_FRM_BTL_FONT_ENEMY_CONTROL, true, false);
    for (int g = 0; g < kMonsterGroups; ++g) {
        // Cleared before the head is tested, so a row whose group has died does not keep its old
        // text.
        s.enemy_name[g].clear();
        s.enemy_num[g].clear();
        const BTL_SEL_INFO* const head = s.btl_sel_grp[g];
        if (!head || !head->info) continue;
        const int y = kFirstY + kRowH * g;
        std::u16string name;
        btl_mess::GetBtlCharaName(head->info->unit_id, name, head->info->IsSide());
        s.enemy_name[g] = WordForm(name, 0);
        // Name and count parts alternate in the id range, hence the factor of 2. Group 2 uses
        // ENEMY1 + 4 and ENEMY2 + 4 at height 30 + 25 * 2 = 80.
        parts->SetPos(MUID_FRM_BTL_FONT_ENEMY1 + 2 * g, kNameX, y);
        parts->SetVisibility(MUID_FRM_BTL_FONT_ENEMY1 + 2 * g, true, false);
        const int count_part = MUID_FRM_BTL_FONT_ENEMY2 + 2 * g;
        // The name of a lone monster takes form 0 and no count; from two upward it takes form 1,
        // the separator and a count in its own column.
        if (s.btl_sel_num[g] > 1) {
            s.enemy_name[g] = WordForm(name, 1) + kCountSeparator;
            s.enemy_num[g] = CountText(s.btl_sel_num[g]);
            parts->SetPos(count_part, kCountX, y);
            parts->SetVisibility(count_part, true, false);
        } else {
            parts->SetVisibility(count_part, false, false);
        }
    }
}

// Draws the whole list and then rewrites the row of the selected group. The order matters, because
// MakeMesEnemyList clears and refills the row texts.
void MakeEnemyGroupList() {
    State& s = state();
    const SEL_MONSTER_INFO& sel = s.sel_monster_info;
    if (sel.range == TARGET_RANGE::NONE) return;
    UpdateCmdTargetInfo();
    MakeMesEnemyList();
    const int g = sel.group;
    if (g < 0 || g >= kMonsterGroups || !s.btl_sel_grp[g] || !s.btl_sel_grp[g]->info) return;
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    std::u16string name;
    btl_mess::GetBtlCharaName(s.btl_sel_grp[g]->info->unit_id, name, s.btl_sel_grp[g]->info->IsSide());
    const int count_part = MUID_FRM_BTL_FONT_ENEMY2 + 2 * g;
    const bool several = s.btl_sel_num[g] >= 2;
    if (sel.range == TARGET_RANGE::ONE) {
        // No monster has been picked yet, so the row keeps the plain group text.
        if (sel.list_id < 1) return;
        // One monster is meant, so the name takes form 0 even when the group has several; the
        // count beside it still shows the group's size.
        s.enemy_name[g] =
            message::StrCopy_NounConv(WordForm(name, 0) + u' ' + kx_menu::GetEasyString(0), kNominative, kIndefinite);
        if (parts) parts->SetVisibility(count_part, several, false);
        if (several) s.enemy_num[g] = CountText(s.btl_sel_num[g]);
    } else if (IsGroupRange(sel.range)) {
        s.enemy_name[g] = several ? WordForm(name, 1) + kCountSeparator : WordForm(name, 0);
        if (several) s.enemy_num[g] = CountText(s.btl_sel_num[g]);
        if (parts) parts->SetVisibility(count_part, several, false);
    }
}

// The variant for a message window marks the selection through string slots, using the circle as
// last built.
void MakeEnemyGroupList(CKXMes* mes) {
    if (!mes) return;
    const State& s = state();
    mes->ResetRightDelta();
    // Blanks the slots of all four groups, so the mark of an earlier selection does not remain.
    // Group g owns slot 2 * g + 1, which makes group 2 slot 5.
    for (const int slot : {1, 3, 5, 7}) mes->SetStr(slot, u" ");
    const SEL_MONSTER_INFO& sel = s.sel_monster_info;
    const int slot = 2 * sel.group + 1;
    if (sel.range == TARGET_RANGE::ONE && sel.list_id > 0) {
        mes->SetStr(slot, kx_menu::GetEasyString(0));
    } else if (IsGroupRange(sel.range)) {
        mes->SetStr(slot, u" ");
    }
    // The message depends on the number of living groups: three groups use 34 + 3 = 37.
    menu_mes::MakeMesWinIfPresent(*mes, kEnemyListMessageBase + s.btl_grp_num, true);
}

}  // namespace kx::kx_menu_sub
