// The texts that open a battle and a few that close it: the monsters' appearance and the first strike, the party's
// defeat, the note of a recipe and the lines of actions that grew stronger.
#include "arena/monster_owner.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "battle/ui/after_battle.hpp"
#include "port/c_runtime.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

namespace {

using MESTYPE = CBtlMessage::MESTYPE;

// Values for the unique_id of list entries: the appearance and first-strike lines share 0 and the
// closing lines share 10000, while the recipe note and its hint have an id each.
constexpr int kOpeningId = 0, kClosingId = 10000, kRecipeId = 11000, kRecipeHintId = 11001;
constexpr int kMonsterGroups = 4;
constexpr int kSlots = 32;
// Only these group ids make MakeMsgSpecialAppear queue a line; with any other id it just prepares
// the window and the playback state.
constexpr std::array<int, 7> kSpecialAppearGroups = {9052, 9054, 9056, 9058, 9060, 9062, 9070};

MaybeText Extra(int id) { return btl_msg_act::GetBtlExtMessageText(id); }

std::u16string Expanded(const MaybeText& text, const BTL_MESMAKE_INFO& inf) {
    std::u16string out;
    btl_mess::make_btl_message(text, out, inf);
    return out;
}

// One occupied group as the opening texts see it. The unit id is that of its first member, so the
// whole group is announced under that one name; the pointer is borrowed, not owned.
struct MonsterGroup {
    int unit_id = 0;
    int members = 0;
    BTL_CHARA_INFO* first = nullptr;
};

// The living members of monster groups 1 to 4, up to the first empty group.
std::vector<MonsterGroup> LivingGroups() {
    std::vector<MonsterGroup> groups;
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    for (int g = 0; g < kMonsterGroups; ++g) {
        const int group = static_cast<int>(GROUP_ID::MONSTERS1) + g;
        const int members = kx_battle::btlChrMan().ChooseGroup(group, table, kSlots, true, false, false, -1, false);
        // The loop stops here instead of skipping: with living members in groups 1 and 3 but none
        // in 2, the result holds group 1 alone. A result of four entries therefore means that all
        // four groups are occupied.
        if (members <= 0 || !table[0]) break;
        groups.push_back({table[0]->unit_id, members, table[0]});
    }
    return groups;
}

// A monster's name in the form a text about `members` of them needs; empty without a word of the table.
std::u16string GroupName(int unit_id, int members, int article_when_plural, int article_when_single) {
    std::u16string name;
    btl_mess::GetBtlCharaName(unit_id, name, 1);
    // The word table is asked first, so an unknown name gives an empty string and not the plain
    // name. The plain name is the fallback only when the word is known but GetSystemWord has no
    // form for it.
    if (!lang_func::SearchHashWordInfo(name)) return {};
    // Two or more members take the plural article: 3 members use article_when_plural, 1 member
    // uses article_when_single.
    const int article = members >= 2 ? article_when_plural : article_when_single;
    return lang_func::GetSystemWord(name, {article, members, 0}).value_or(name);
}

}  // namespace

void CBtlMessage::ResetForOpening() {
    // The building is over and nothing is shown yet: the first step shows the first line. Left on the last line built,
    // the step would take that line as shown and pass over it.
    list_now = nullptr;
    m_play_state = MESPLAY::NOT;
    battle_wait = 0;
    // Only the NORMAL mode opens with the framed window; every other mode starts without a window.
    m_now_window_mode = m_use_mode == BTLMES_MODE::NORMAL ? BTLMES_WIN::WINMODE : BTLMES_WIN::NOWIN;
    enemy_appear_msg = true;
}

// Queues the appearance text, then the first-strike line if there is one, both under the opening
// id, and prepares windows 0 and 1. ResetForOpening has to come after the last Queue, because
// building lines moves the state that it puts back to the start.
int CBtlMessage::MakeMsgAppear(int first_attack, bool boss_battle) {
    using F = lang_func::WordForm;
    const std::vector<MonsterGroup> groups = LivingGroups();
    // Counted over the whole side, not summed from `groups`, which ends at the first empty group;
    // the two can differ.
    const int living = kx_battle::btlChrMan().ChooseSide(1, {}, kSlots, true, false, false, -1, false);
    bool mixed = false;
    // Groups count as mixed by unit id, not by number. Two groups of the same monster, say 2 and 3
    // members, are not mixed, and the first-strike line then speaks of one kind with the count
    // from `living`.
    for (const MonsterGroup& g : groups) mixed |= !groups.empty() && g.unit_id != groups[0].unit_id;
    const int lang = lang_func::GetLanguageCode();

    std::u16string appear;
    // A team battle of this kind is announced by caption and team name, and the groups are not
    // listed at all.
    if (CBattleConditionManager::BattleLoadInMyParty()) {
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        inf.team_caption = CBattleConditionManager::GetBattleLoadTeamCaption().value_or(u"");
        // In French the space after the caption is added here, as part of the caption itself.
        if (lang == LANG_FRA) inf.team_caption += u" ";
        inf.team_name = CBattleConditionManager::GetBattleLoadTeamName().value_or(u"");
        appear = Expanded(Extra(btlmes_id::APPEAR_MONSTERTEAM), inf);
    } else if (groups.size() == kMonsterGroups) {
        // With all four groups occupied a single fixed text stands for them; it is queued as it
        // is, without names or counts.
        appear = Extra(btlmes_id::APPEAR_MONSTER_4G).value_or(u"");
    } else {
        // The boss text needs both the flag from the caller and a first group that
        // CheckBossEnemySudden does not pick out. The test for empty groups must stay ahead of
        // groups[0]; without groups the loop below adds nothing and the appearance text stays
        // empty.
        const bool boss = boss_battle && !groups.empty() && !btl_mess::CheckBossEnemySudden(groups[0].unit_id);
        const MaybeText text = Extra(boss ? btlmes_id::APPEAR_MONSTER_BOSS : btlmes_id::APPEAR_MONSTER);
        // The plural is named without an article in these three languages and with the indefinite
        // one elsewhere.
        const int plural_article =
            lang == LANG_USA || lang == LANG_GER || lang == LANG_SPN ? F::kNoArticle : F::kIndefinite;
        for (const MonsterGroup& g : groups) {
            // In German a single monster of this category takes the definite article. Its plural
            // is not affected and still goes without one.
            const bool german_ex =
                lang == LANG_GER && btl_chrinfo::get_unit_category(g.unit_id) == UNIT_CATEGORY::MONSTER_EX;
            BTL_MESMAKE_INFO inf;
            inf.Initialize();
            inf.target_name.m_name =
                GroupName(g.unit_id, g.members, plural_article, german_ex ? F::kDefinite : F::kIndefinite);
            inf.target_name.m_num = g.members;
            // The groups' lines are one text, a group to a line.
            if (&g != &groups.front()) appear += u"\n";
            appear += Expanded(text, inf);
        }
    }
    BTL_MESMAKE_ARGINFO opening;
    opening.unique_id = kOpeningId;
    Queue(opening, appear, BTLMES_WAIT::CNT, MESTYPE::NORMAL, btl_mess::BTLMES_WAITTIME_CNT_APPEAR());

    // A value of 1 gives the player's first-strike text and 2 the monsters'; any other value adds
    // no line. The test for empty groups protects groups[0] in the branch below.
    if ((first_attack == 1 || first_attack == 2) && !groups.empty()) {
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        if (mixed) {
            // Different monsters are called by one collective word. The count is fixed at 2 to ask
            // for plural wording, whatever the real number is.
            inf.actor_name.m_name = btl_mess::get_mamononomure().value_or(u"");
            inf.actor_name.m_num = 2;
            inf.mixed_unit = true;
            inf.action_chara_num = 2;
        } else {
            std::u16string name;
            btl_mess::GetBtlCharaName(groups[0].unit_id, name, 1);
            inf.actor_name.m_name = lang_func::GetSystemWord(name, {F::kDefinite, living, 0}).value_or(name);
            inf.actor_name.m_num = living;
            inf.action_chara_num = living;
        }
        // Each side has two wordings at neighbouring ids, and the random bit picks one:
        // first_attack 2 with an odd draw gives FATK_MONSTER + 1.
        const int text =
            (first_attack == 1 ? btlmes_id::FATK_PLAYER : btlmes_id::FATK_MONSTER) + Conversion::rand() % 2;
        Queue(opening, Expanded(Extra(text), inf), BTLMES_WAIT::CNT, MESTYPE::NORMAL,
              btl_mess::BTLMES_WAITTIME_CNT_FIRST_ATTACK());
    }

    if (CMessage* w0 = Window(0)) {
        if (const engine::Link<MessageWindowManager> manager = MessageWindowManager::Instance()) {
            w0->SetControl(manager->Controller());
        }
        w0->ResetAbsWinXY();
        w0->Preset(CMessage::kPresetTalk);
        OkuriCursorSwitch(false, 0);
    }
    if (CMessage* w1 = Window(1)) {
        w1->ResetAbsWinXY();
        w1->Preset(CMessage::kPresetTalk);
    }
    ResetForOpening();
    return 1;
}

int CBtlMessage::MakeMsgSpecialAppear(int monster_group_id) {
    const bool special = std::find(kSpecialAppearGroups.begin(), kSpecialAppearGroups.end(), monster_group_id) !=
                         kSpecialAppearGroups.end();
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    // The line names just the first character found in group 1, in the singular with the
    // indefinite article. If the group yields nobody, no line is queued, but the window and the
    // state are still prepared below.
    if (special &&
        kx_battle::btlChrMan().ChooseGroup(static_cast<int>(GROUP_ID::MONSTERS1), table, kSlots, true, true, false, -1,
                                           true) > 0 &&
        table[0]) {
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        std::u16string name;
        btl_mess::GetBtlCharaName(table[0]->unit_id, name, 1);
        inf.target_name.m_name =
            lang_func::GetSystemWord(name, {lang_func::WordForm::kIndefinite, 1, 0}).value_or(name);
        BTL_MESMAKE_ARGINFO opening;
        opening.unique_id = kOpeningId;
        Queue(opening, Expanded(Extra(btlmes_id::SPECIAL_APPEAR_MONSTER), inf), BTLMES_WAIT::CNT, MESTYPE::NORMAL,
              btl_mess::BTLMES_WAITTIME_CNT_APPEAR());
    }
    if (CMessage* w0 = Window(0)) {
        w0->ResetAbsWinXY();
        w0->Preset(CMessage::kPresetTalk);
        OkuriCursorSwitch(false, 0);
    }
    ResetForOpening();
    return 1;
}

int CBtlMessage::MakeMsgLose() {
    BTL_MESMAKE_INFO inf;
    inf.Initialize();
    btl_mess::GetBtlCharaName(btl_chrinfo::BTL_USER_UNIT_ID, inf.actor_name.m_name, 0);
    // Two or more characters found on side 0 give the text LOOSE; one or none gives the text at
    // the next id.
    const int on_field = kx_battle::btlChrMan().ChooseSide(0, {}, kSlots, true, true, false, -1, false);
    const MaybeText text = Extra(on_field >= 2 ? btlmes_id::LOOSE : btlmes_id::LOOSE + 1);
    // Added directly and not through QueueClosing, so this line leaves the window mode as it is.
    add_meslist(nullptr, kClosingId, 0, 0, BTLMES_WAIT::KEY, Expanded(text, inf), MESTYPE::NORMAL, 0);
    return 0;
}

// The end texts of a battle show in the framed window, one after another.
CBtlMessage::MESLIST* CBtlMessage::QueueClosing(const MaybeText& text) {
    MESLIST* entry = add_meslist(nullptr, kClosingId, 0, 0, BTLMES_WAIT::KEY, text, MESTYPE::NORMAL, 0);
    // The mode change is tied to the new entry, so it is left out when add_meslist returns none.
    if (entry) ChangeWindowMode(BTLMES_WIN::WINMODE, entry);
    return entry;
}

void CBtlMessage::SetArenaTeam() {
    // Both fields are cleared first because m_mesmake_info outlives a single message: a missing or
    // empty name must not leave the team of an earlier text in place.
    m_mesmake_info.team_caption.clear();
    m_mesmake_info.team_name.clear();
    if (const auto caption = CBattleConditionManager::GetBattleLoadTeamCaption(); caption && !caption->empty()) {
        m_mesmake_info.team_caption = *caption;
    }
    if (const auto name = CBattleConditionManager::GetBattleLoadTeamName(); name && !name->empty()) {
        m_mesmake_info.team_name = *name;
    }
}

int CBtlMessage::MakeMsgLose_BattleLoad() {
    // The battle order counts from 1 and the owner data from 0, so order 1 reads entry 0.
    const MONSTER_OWNER_LANGEXTEND owner = kx_battle_data::btlMonsterOwner().GetDataLang(
        CBattleConditionManager::GetBattleLoadRank(), CBattleConditionManager::GetBattleLoadBattleOrder() - 1);
    m_mesmake_info.team_caption.clear();
    m_mesmake_info.team_name.clear();
    if (owner.team_caption && !owner.team_caption->empty()) m_mesmake_info.team_caption = *owner.team_caption;
    if (owner.team_name && !owner.team_name->empty()) m_mesmake_info.team_name = *owner.team_name;
    if (owner.owner_name && !owner.owner_name->empty()) m_mesmake_info.team_owner = *owner.owner_name;
    // MakeMsgVictory_BattleLoad uses this same text id. Here team_owner is given the opposing
    // owner's name, there the player's.
    QueueClosing(Expanded(Extra(50011), m_mesmake_info));
    return 0;
}

int CBtlMessage::MakeMsgLose_BattleLoad_InMyParty() {
    SetArenaTeam();
    QueueClosing(Extra(50015));
    QueueClosing(Expanded(Extra(50017), m_mesmake_info));
    return 0;
}

int CBtlMessage::MakeMsgVictory_BattleLoad() {
    SetArenaTeam();
    btl_mess::automake_player_name(m_mesmake_info.team_owner, true, false);
    constexpr int kLastOfRank = 3;
    // Orders below 3 end with one line. Only the battle with order 3 goes on to the closing text
    // of the rank and the messages handed to AfterBattle.
    if (CBattleConditionManager::GetBattleLoadBattleOrder() != kLastOfRank) {
        QueueClosing(Expanded(Extra(50011), m_mesmake_info));
        return 0;
    }
    QueueClosing(Extra(50012));
    std::u16string rank_line;
    if (const MaybeText text = Extra(50013)) {
        const std::array<std::u16string, 1> rank = {CBattleConditionManager::GetBattleLoadRankName().value_or(u"")};
        // Puts the rank's name into the text. If text 50013 does not exist, rank_line stays empty
        // and is handed on like that.
        btl_mess::ReplaceSprintf(*text, rank_line, 2, rank);
    }
    AfterBattle::AddMessageForAll(rank_line, false);
    AfterBattle::AddMessageForAll(Expanded(Extra(50014), m_mesmake_info), false);
    return 0;
}

int CBtlMessage::MakeMsgVictory_BattleLoad_InMyParty() {
    // Reset as a whole, so no team or owner from an earlier text remains; the player's name must
    // be filled in after this.
    m_mesmake_info.Initialize();
    btl_mess::automake_player_name(m_mesmake_info.alive_player_top, true, false);
    QueueClosing(Extra(50015));
    AfterBattle::AddMessageForAll(Expanded(Extra(50016), m_mesmake_info), false);
    return 0;
}

int CBtlMessage::MakeMsgHikiwake_BattleLoad() {
    // Three neighbouring ids make up this ending: the first is shown in the battle window, the
    // other two go to AfterBattle, as empty strings if they are missing.
    QueueClosing(Extra(btlmes_id::ARENABOUT_HIKIWAKE));
    AfterBattle::AddMessageForAll(Extra(btlmes_id::ARENABOUT_HIKIWAKE + 1).value_or(u""), false);
    AfterBattle::AddMessageForAll(Extra(btlmes_id::ARENABOUT_HIKIWAKE + 2).value_or(u""), false);
    return 0;
}

// Appends the recipe note, and the hint if there is one, to the end of the message list. False
// means that no free entry was left for the note; a hint that could not be placed still gives
// true.
bool CBtlMessage::AddRecipeMessage(int recipe_no) {
    MESLIST* entry = search_space_meslist();
    if (!entry) return false;
    // Finds the tail by walking the list; with an empty list the new entry becomes its head.
    MESLIST* last = list_top;
    while (last && last->next) last = last->next;
    if (last) {
        last->next = entry;
    } else {
        list_top = entry;
    }
    BTL_MESMAKE_INFO inf;
    inf.Initialize();
    btl_mess::automake_player_name(inf.alive_player_top, true, false);
    entry->unique_id = kRecipeId;
    entry->sub_unique_id = 0;
    entry->snd_id = BTLMES_SNDCTRL::NONE;
    entry->wait_cord = BTLMES_WAIT::KEY;
    entry->message = Expanded(Extra(btlmes_id::RECIPENOTE), inf);

    std::u16string hint;
    btl_mess::GetRecipeHintMessage(hint, recipe_no);
    if (!hint.empty()) {
        if (MESLIST* second = search_space_meslist()) {
            second->unique_id = kRecipeHintId;
            second->sub_unique_id = 0;
            second->snd_id = BTLMES_SNDCTRL::NONE;
            second->wait_cord = BTLMES_WAIT::KEY;
            second->message = hint;
            // Linked directly behind the note, so the hint is shown after it.
            add_meslist(entry, second);
        }
    }
    return true;
}

// Inserts one line per action behind `after`, in the order of action_ids, and returns the last one
// inserted so that a caller can go on from there. Null means nothing was inserted: no anchor, no
// count, no name or no free entry.
CBtlMessage::MESLIST* CBtlMessage::MakeMsgPowerupSkill(int member, std::span<const int> action_ids, int count,
                                                       MESLIST* after, int unique_id) {
    if (!after || count <= 0) return nullptr;
    std::u16string name;
    btl_mess::GetBtlCharaName(btl_chrinfo::BTL_USER_UNIT_ID + member, name, 0);
    if (name.empty()) return nullptr;
    // Kept before the first insertion, since after->next is overwritten in the loop. Every new
    // entry is linked to it at once, so A, F becomes A, 1, F and then A, 1, 2, F, and the chain is
    // whole even if the loop breaks off early.
    MESLIST* const following = after->next;
    MESLIST* last = nullptr;
    // The count never reaches past the table it counts.
    const int lines = std::min(count, static_cast<int>(action_ids.size()));
    for (int i = 0; i < lines; ++i) {
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        inf.actor_name.m_name = name;
        inf.actor_name.m_unit_id = btl_chrinfo::BTL_USER_UNIT_ID + member;
        inf.SetActionName(action_ids[static_cast<size_t>(i)]);
        MESLIST* entry = search_space_meslist();
        if (!entry) break;
        entry->unique_id = unique_id;
        entry->sub_unique_id = 0;
        entry->snd_id = BTLMES_SNDCTRL::NONE;
        entry->wait_cord = BTLMES_WAIT::KEY;
        entry->message = Expanded(Extra(btlmes_id::POWERUP), inf);
        after->next = entry;
        entry->next = following;
        after = last = entry;
    }
    return last;
}

}  // namespace kx
