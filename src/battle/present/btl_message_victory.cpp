// The texts of a won battle: the defeat of the monsters, the experience with the level-ups it brings, the gold, the
// treasure and a monster that may join; and the report of the vigour left after any battle.
#include "app/field/kx_main_save.hpp"
#include "arena/mos_team_arange.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "battle/ui/after_battle.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"

namespace kx {

namespace {

// Serves both as the length of the heroes array and as the limit handed to ChooseGroup, so the two
// stay equal.
constexpr int kSlots = 32;
constexpr int kPartyOrders = 4;
constexpr int kTopLevelIndex = 99;  // battles raise a member no further than the level before it
constexpr int kLearnListSize = 128;

std::u16string Expanded(const MaybeText& text, const BTL_MESMAKE_INFO& inf) {
    std::u16string out;
    btl_mess::make_btl_message(text, out, inf);
    return out;
}

MaybeText Extra(int id) { return btl_msg_act::GetBtlExtMessageText(id); }

// Hands the actions of one type that the member has just learnt to the after-battle screen.
void HandLearnt(int order, int cid, KX_PERSON_STATUS_PARAM& member, ACTION_TYPE type) {
    std::array<int, kLearnListSize> learnt{};
    const int count = user_param::CheckUserActMagicTable(cid, &member, learnt, type);
    // The count is cut to the array's length before the span is taken, so a count above 128 cannot
    // reach past the list. With nothing learnt, the screen gets no list at all.
    if (count > 0)
        AfterBattle::SetLearnList(order, std::span<const int>(learnt).first(std::min(count, kLearnListSize)));
}

// Gives the member of a party order the experience, level by level.
void GrowMember(CUserData& user, int order, int exp) {
    const int cid = user.GetPartyOrder(order);
    KX_PERSON_STATUS_PARAM* member = cid >= 0 ? user.GetUnitParamCharaID(cid) : nullptr;
    // An empty place in the party, a missing record or a member with no HP left ends here, so the
    // fallen gain no experience.
    if (!member || member->GetHp() <= 0) return;
    int64_t rest = exp;
    while (rest > 0) {
        // Level and experience are read afresh on each pass. Say a level 5 member has 100 points,
        // level 6 stands at 150, level 7 at 260, and 120 are given: 50 go into level 6, 70 remain,
        // 110 would be needed, so the loop stops and the 70 are added below for a total of 220.
        const int next = member->GetLevel() + 1;
        const int64_t need =
            next < kTopLevelIndex ? int64_t{player_grow::GetNextExp(cid, next)} - int64_t{member->GetExp()} : 0;
        // A level costs something: a missing table entry or experience already past it levels nobody up for nothing.
        if (need <= 0 || rest < need) break;
        member->AddExp(static_cast<int>(need));
        CUserData::LEVELUP_INFO info;
        if (!user.LevelUp(cid, &info)) {
            // The cost was already added above, so it must leave the rest even when the level-up
            // fails; otherwise the last line would add it a second time.
            rest -= need;
            break;
        }
        AfterBattle::AddLvUp(order, info);
        HandLearnt(order, cid, *member, ACTION_TYPE::SPELL);
        HandLearnt(order, cid, *member, ACTION_TYPE::SKILL);
        rest -= need;
    }
    // Whatever bought no level is still credited. At level 98 the next level is 99, the need is 0,
    // and the whole sum lands here.
    if (rest > 0) member->AddExp(static_cast<int>(rest));
}

// Whether a defeated monster may offer to join the monster team.
bool MayJoin(int unit_id) {
    if (btl_chrinfo::get_unit_category(unit_id) != UNIT_CATEGORY::MONSTER_EX) return false;
    const user_monsteam::MONS_STORY_PROG progress = user_monsteam::CheckMonsterTeamProgress();
    // TEAM1 lets any monster of the category through, while FLG1 does so only if
    // CheckInitPlaceMonster answers false for it. A monster for which CheckStock answers true is
    // refused at either stage.
    const bool stage =
        progress == user_monsteam::MONS_STORY_PROG::TEAM1 ||
        (progress == user_monsteam::MONS_STORY_PROG::FLG1 && !mos_team_arange::CheckInitPlaceMonster(unit_id, 0));
    return stage && !kx_main::SaveData().MonsterTeam.CheckStock(unit_id);
}

}  // namespace

// Queues the defeat text on this message object and hands the rest to the after-battle screen.
// Experience and treasure are also granted on the way, so a second call for the same result would
// grant them again. Both exits return 0.
int CBtlMessage::MakeMsgVictory(CBtlResultList& result) {
    const CHK_BTLROUND_INFO& round = result.result_info;

    BTL_MESMAKE_INFO defeat;
    defeat.Initialize();
    if (btl_mess::GetEventBattleEnemyName(defeat.target_name) == 0) {
        // A total above the named monster's own count means others fell with it. With 2 of 5 the
        // general name and 5 are used; with 3 of 3 the monster's own name and 3.
        if (round.defeat_p_unit_num < round.defeat_p_unit_num2) {
            defeat.target_name.Init();
            defeat.target_name.m_name = btl_mess::get_mamononomure().value_or(u"");
            defeat.target_name.m_side = GROUP_ABSID::MONSTER;
            defeat.target_name.m_num = round.defeat_p_unit_num2;
        } else {
            btl_mess::automake_chara_name(round.defeat_p_unit_id, nullptr, defeat.target_name, false);
            defeat.target_name.m_side = GROUP_ABSID::MONSTER;
            defeat.target_name.m_num = round.defeat_p_unit_num;
        }
    }
    // The text id is the base plus the defeat type, so the texts have to lie in the order of that
    // enum.
    QueueClosing(Expanded(Extra(btlmes_id::MOS_DEFEAT_MES + static_cast<int>(round.defeat_type)), defeat));
    // A NOTBTL result ends with the defeat text: no experience, gold, treasure or joining monster
    // follows.
    if (round.result_type == BTL_ROUND_WIN_TYPE::NOTBTL) return 0;

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    if (round.exp >= 1) {
        std::array<BTL_CHARA_INFO*, kSlots> heroes{};
        const int living =
            slots.ChooseGroup(static_cast<int>(GROUP_ID::HEROES), heroes, kSlots, true, false, true, -1, false);
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        inf.SetValue(0, round.exp, 0);
        // The name comes from the last hero found, so with one hero it is that one. Two or more
        // take the text GETEXP; one or none takes the text after it.
        if (living > 0 && heroes[static_cast<size_t>(living - 1)]) {
            const BTL_CHARA_INFO* last = heroes[static_cast<size_t>(living - 1)];
            btl_mess::automake_chara_name(last->unit_id, last, inf.actor_name, false);
        }
        AfterBattle::AddMessageGetExp(Expanded(Extra(living >= 2 ? btlmes_id::GETEXP : btlmes_id::GETEXP + 1), inf));
    }

    CUserData& user = kx_main::SaveData().UserData;
    // Called even without experience, since GrowMember changes nothing when the sum is zero or
    // less.
    for (int order = 0; order < kPartyOrders; ++order) GrowMember(user, order, round.exp);

    // Only the text is made in this block; unlike the experience, the sum is not credited here.
    if (round.gold >= 1) {
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        inf.SetValue(0, round.gold, 0);
        AfterBattle::AddMessageForAll(Expanded(Extra(btlmes_id::GETGOLD), inf), false);
    }

    for (int i = 0; i < CHK_BTLROUND_INFO::kItems; ++i) {
        const int unit_id = round.unit_id[static_cast<size_t>(i)];
        const int item_id = round.item[static_cast<size_t>(i)];
        // Either id at zero or below marks an entry without treasure. The loop goes on past it, so
        // gaps between entries do no harm.
        if (unit_id <= 0 || item_id <= 0) continue;
        int taker = 0;
        bool to_bag = false;
        // The item is handed over before the texts are built, because they need to know who took
        // it and whether it went into the bag.
        btl_playdata::TakeItemImmediately(item_id, taker, unit_id, to_bag, true);
        BTL_MESMAKE_INFO inf;
        inf.Initialize();
        btl_mess::automake_chara_name(unit_id, nullptr, inf.target_name, false);
        inf.target_name.m_side = GROUP_ABSID::MONSTER;
        inf.item_name.Init();
        itemdata::GetItemNameString(item_id, inf.item_name.m_name);
        // For an item name, the unit id field carries the item's id.
        inf.item_name.m_unit_id = item_id;
        inf.item_name.SetWordInfo();
        btl_mess::automake_chara_name(taker, nullptr, inf.actor_name, false);
        inf.actor_name.m_side = GROUP_ABSID::PLAYER;
        AfterBattle::AddMessageForAll(Expanded(Extra(btlmes_id::TREASURE), inf), false);
        AfterBattle::AddMessageForAll(Expanded(Extra(to_bag ? btlmes_id::TREASURE + 1 : btlmes_id::TREASURE + 2), inf),
                                      true);
    }

    // One monster at most is offered in a battle: the one the defeat record names, whichever
    // others fell.
    if (MayJoin(round.defeat_p_unit_id)) AfterBattle::SetJoinMonster(round.defeat_p_unit_id);
    return 0;
}

// After a battle that was not lost the text goes to the after-battle screen. After a defeat it is
// put straight into the message list and waits for a key. Nothing is shown if is_acted_genki is
// false.
void CBtlMessage::MakeMsgGengki(CBtlResultList& result, bool defeat, MESLIST* /*parent*/) {
    const CHK_BTLROUND_INFO& round = result.result_info;
    if (!round.is_acted_genki()) return;
    BTL_MESMAKE_INFO inf;
    inf.Initialize();
    std::u16string text;
    if (round.genki_rest() >= 1) {
        inf.SetValue(0, round.genki_rest(), 0);
        text = Expanded(Extra(btlmes_id::GENKI_REST), inf);
    } else {
        text = Expanded(Extra(btlmes_id::GENKI_END), inf);
    }
    if (!defeat) {
        AfterBattle::AddMessageGenkiRest(text);
        return;
    }
    // The entry may come back null, in which case the window is left alone, but the play state and
    // wait below are reset all the same.
    MESLIST* entry = add_meslist(nullptr, 0, 0, 0, BTLMES_WAIT::KEY, text, MESTYPE::NORMAL, 0);
    if (entry) ChangeWindowMode(BTLMES_WIN::WINMODE, entry);
    m_play_state = MESPLAY::NOT;
    battle_wait = 0;
    // Set after ChangeWindowMode, so this value stands: any use mode other than NORMAL records
    // that no window is open.
    m_now_window_mode = m_use_mode == BTLMES_MODE::NORMAL ? BTLMES_WIN::WINMODE : BTLMES_WIN::NOWIN;
}

}  // namespace kx
