// The party's people and possessions, and the monster team.
#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "event/commands/command_set.hpp"
#include "save/user_param.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/message_resources.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The item number of medals that are held as items. The medal count kept by SaveData is a separate
// figure.
constexpr int kSmallMedal = 291;
// Used to turn a script's index round into a rank, so the ranks it covers are 0 to 7.
constexpr int kHighestRank = 7;
constexpr int kLargestCount = 32767;  // the records count in 16 bits

// Both helpers return references into the live save data, so a change made through them takes
// effect at once.
CUserData& Party() { return kx_main::SaveData().UserData; }
CMonsterTeamData& Monsters() { return kx_main::SaveData().MonsterTeam; }

// Items and gold.

void _ADD_ITEM(ScriptCall& call) {
    // A negative count removes items, and the holder is then ignored. Otherwise a holder of 0 or
    // more receives them, and a negative holder means whoever has room.
    auto [holder, item, count] = call.Read<int, int, int>();
    if (count < 0) {
        // The limit is applied before the sign is turned: -40000 removes 32767. This also keeps
        // the lowest int from being negated, which would overflow.
        Party().DeleteItem(item, -std::max(count, -kLargestCount));
    } else if (holder >= 0) {
        // What this holder cannot take is not offered to anyone else.
        Party().GetItem(holder, item, count);
    } else {
        // Holders are tried in number order, up to and including the bag. If 5 are given and the
        // first takes 2, the next is offered 3. Whatever is left after the bag is dropped without
        // notice.
        for (holder = 0; holder <= kBagHolder; ++holder) {
            count -= Party().GetItem(holder, item, count);
            if (count <= 0) break;
        }
    }
}

void _GET_ITEM_NUM(ScriptCall& call) {
    const int holder = call.Int();
    // With two arguments the answer is how many items the holder carries. With three it is how
    // many of one item there are, and a negative holder then asks about the party as a whole. A
    // negative holder with two arguments fails the count check below.
    if (call.argc == 2 && holder >= 0) return call.Write(Party().CountNumChara(holder));
    call.RequireArgc({3});
    const int item = call.Int();
    call.Write(holder < 0 ? Party().IsHaveItem(item) : Party().CountNumItemNo(holder, item));
}

void _CHECK_ITEM_SPACE(ScriptCall& call) {
    const int holder = call.Int();
    // Holder -1 skips this check and always gets 0 as its answer. For other holders the middle
    // argument may be left out, and item -1 is passed on instead.
    if (holder != -1 && call.argc != 2 && call.argc != 3) call.Fail(" Invalid arg num[{}]", call.argc);
    const int item = call.argc == 3 ? call.Int() : -1;
    call.Write(holder == -1 ? 0 : Party().CheckItemSpaceNum(holder, item));
}

void _GET_MONEY(ScriptCall& call) { call.Write(Party().Money()); }

// The limit is on the amount added, before the sum is made. A negative amount passes unchanged and
// lowers the money.
void _ADD_MONEY(ScriptCall& call) { Party().set_Money(Party().Money() + std::min(call.Int(), CUserData::kMaxMoney)); }

// Mode 0 shows or hides the money and mode 1 sets whether it is active; other modes are ignored.
void _DRAW_MONEY_FLAG(ScriptCall& call) {
    enum { kShown, kActive };
    const auto [mode, on] = call.Read<int, int>();
    if (mode == kShown) kx_mes::MoneyDrawSet(on != 0);
    if (mode == kActive) kx_mes::MoneyDrawActive(on != 0);
}

// Members.

void _GET_PERSON_STATUS(ScriptCall& call) {
    const int position = call.Int();
    // A position out of range writes nothing, so the script's variable keeps its former value.
    if (position >= 0 && position < kCharaCount) call.Write(user_param::CheckPartyStatus(position) ? 1 : 0);
}

// Modes 0, 1 and 2 give the maximum, the current value and the rate. Unlike the commands that
// ignore a strange mode, this one fails.
void _GET_HP(ScriptCall& call) {
    enum { kMaximum, kCurrent, kRate };
    const auto [mode, character] = call.Read<int, int>();
    switch (mode) {
        case kMaximum: return call.Write(Party().GetHpMax(character));
        case kCurrent: return call.Write(Party().GetHp(character));
        case kRate: return call.Write(Party().CheckHpRate(character));
        default: call.Fail(" mode= {}", mode);
    }
}

void _JOIN_PARTY_CHARA(ScriptCall& call) { Party().JoinPartyChara(call.Int()); }

void _LEAVE_PARTY_CHARA(ScriptCall& call) {
    Party().LeavePartyChara(call.Int());
    // The line is checked after the member has left, so that it is judged by those who remain.
    Party().CheckPartyLine();
}

void _CHECK_CHARA_NOW_PARTY(ScriptCall& call) {
    const int character = call.Int();
    // The number is tested first; one that is no character gives false and is never looked up.
    call.Write(IsCharaId(character) && Party().CheckCharaNowParty(character));
}

void _SET_PARTY_LINE(ScriptCall& call) {
    if (call.argc > kCharaCount) call.FailArgc();
    std::array<int, kCharaCount> line;
    for (int& place : line) place = call.ReadOr(-1);
    Party().SetPartyLine(line);
}

void _GET_PARTY_LIVE_TOP(ScriptCall& call) { call.Write(user_param::GetPartyLiveTop()); }

void _PLAYER_LEVEL_UP(ScriptCall& call) {
    const auto [character, level] = call.Read<int, int>();
    user_param::PlayerLevelUp(character, level);
}

void _HEAL_PARTY_ALL_PARAM(ScriptCall& call) {
    // Any other argument count is passed over without an error.
    if (call.argc != 1 && call.argc != 2) return;
    // The character comes first only when there are two arguments; a lone argument is the options.
    // A negative character heals everyone, just as leaving it out does.
    const int character = call.argc == 2 ? call.Int() : -1;
    const int options = call.Int();
    character < 0 ? user_param::HealPartyAllParamAll(options) : user_param::HealPartyAllParam(character, options);
}

void _LEARN_SPELL(ScriptCall& call) {
    const auto [character, bit] = call.Read<int, int>();
    Party().LearnSpell(character, bit);
}

void _CHECK_SWORD_TYPE(ScriptCall& call) { call.Write(Party().CheckSwordType(call.Int())); }

// Medals, coins, shops and recipes.

void _SMALL_MEDAL_ADD(ScriptCall& call) { kx_main::SaveData().AddSmallMedal(std::min(call.Int(), kLargestCount)); }
void _SMALL_MEDAL_GET(ScriptCall& call) { call.Write(kx_main::SaveData().GetSmallMedal()); }
void _SMALL_MEDAL_HOLD_GET(ScriptCall& call) { call.Write(Party().IsHaveItem(kSmallMedal)); }
void _SMALL_MEDAL_HOLD_SUB(ScriptCall& call) {
    // The clamp makes a negative request remove nothing, so -3 becomes 0 and cannot reach
    // DeleteItem() as a negative count.
    Party().DeleteItem(kSmallMedal, std::clamp(call.Int(), 0, kLargestCount));
}

void _CASINO_COIN(ScriptCall& call) {
    // Mode 0 replaces the number of coins and does not add to it. Other modes do nothing.
    enum { kSet, kGet };
    CASINO_SAVE_DATA& casino = kx_main::SaveData().CasinoData;
    const int mode = call.Int();
    if (mode == kSet) casino.set_Coin(call.Int());
    if (mode == kGet) call.Write(casino.Coin());
}

void _CFUSION_ITEM_SELL_CTRL(ScriptCall& call) {
    // Modes 0 and 1 change the shop's record; 100 and 101 read it back.
    enum { kAdvance, kCountExchange, kGetStep = 100, kGetExchanges };
    CFUSION_ITEM_SELL& shop = kx_main::SaveData().FusionShopData;
    switch (const int mode = call.Int()) {
        case kAdvance: return shop.AddProgress(call.Int());
        case kCountExchange: return shop.AddExchangeNum(call.Index(savedata::FUSION_SELL_LISTNUM));
        case kGetStep: return call.Write(int{shop.GetProgress()});
        case kGetExchanges: return call.Write(shop.GetExchangeNum());
        default: call.Fail(" Wrong Usage mode={}", mode);
    }
}

void _KNOW_RECIPE(ScriptCall& call) {
    CRenkinData& alchemy = kx_main::SaveData().RenkinData;
    const int recipe = call.Int();
    // The second argument's type sets the direction: a variable receives whether the recipe is
    // known, while a number sets it, with 0 meaning unknown. An argument of another type changes
    // nothing.
    if (call.IsReference()) return call.Write(alchemy.CheckKnowRecipe(recipe));
    if (call.IsInt()) alchemy.KnowRecipe(recipe, call.Int() != 0);
}

void _QUESSAR_PRIZE(ScriptCall& call) {
    call.Require(mData().GetEventMessage(call.Int()), "No Message").OpenQuessarSelectWindow();
}

// The monster team.

void _SET_MONS_TEAM_NAME(ScriptCall& call) {
    enum { kSystemMessage, kText };
    const auto [mode, team] = call.Read<int, int>();
    std::u16string name;
    // A message that is not found gives an empty name. That, an empty text and an unknown mode all
    // end at the check below, so the old team name stays.
    if (mode == kSystemMessage) name = mloop::GetSystemString(call.Int()).value_or(u"");
    if (mode == kText) name = engine::ToUtf16(call.String());
    if (name.empty()) call.Fail(" no name");
    Monsters().SetTeamName(team, name);
}

void _MONS_TEAM_ADD_STOCK(ScriptCall& call) { Monsters().AddStock(call.Int()); }

/// The size of a team, then a value for each of its places; `absent` from that size on.
template <class Value>
void WriteTeam(ScriptCall& call, int absent, Value valueOf) {
    // The array is not cleared first, so an entry may be read only below the returned count; the
    // test of `i` has to stay in front of IsExist().
    std::array<CMonsterTeamData::Member, CMonsterTeamData::kTeamSize> members;
    const int count = Monsters().GetPartyInfo(call.Int(), members);
    call.Write(count);
    for (int i = 0; i < engine::Count(members); ++i) {
        call.Write(i < count && members[i].IsExist() ? valueOf(members[i]) : absent);
    }
}

void HealTeam(int team) {
    // Cleared to 0 so that places the team does not fill are skipped below, where only ids above 0
    // are looked up.
    std::array<int, CMonsterTeamData::kTeamSize> ids{};
    Monsters().GetPartyInfo(team, ids);
    for (const int id : ids) {
        if (auto* member = id > 0 ? Monsters().GetTeamMateInfo(id) : nullptr) member->Heal();
    }
}

int CountDeadMonsters(const ScriptCall& call) {
    // An empty table is a failure here, not a count of 0.
    call.Require(Monsters().GetTeamMateInfoTable(0), " GetTeamMateInfoTable(0) fail");
    int dead = 0;
    // The table ends at the first null entry, and each dead member adds 1.
    for (int i = 0; const auto* member = Monsters().GetTeamMateInfoTable(i); ++i) dead += member->IsDead();
    return dead;
}

/// Reads a window and one of its string slots, counted from 1, and fills that with the text that follows.
template <class ReadText>
void FillStringSlot(ScriptCall& call, ReadText readText) {
    const auto [window, slot] = call.Read<int, int>();
    CMessage& message = call.Require(mData().GetEventMessage(window), " GetMes() mes_win_no={}", window);
    // The text is read before the slot is tested, so its arguments are consumed even for slot 0.
    // Slot 1 fills string 0. A text that is not found leaves the string as it was.
    if (const MaybeText text = readText(); text && slot > 0) message.SetStr(slot - 1, text);
}

void _MY_MONSTER_TEAM_MEMBER(ScriptCall& call) {
    // Modes 0 to 4 deal with the player's monsters, 10 to 13 fill a window's string, and 20 and 21
    // tell whether a caption is set. Any other mode does nothing.
    enum { kIds, kDead, kHealAll, kHealTeam, kDeadCount };
    enum { kCaption = 10, kRivalOwner, kRivalCaption, kRivalTeam, kHasCaption = 20, kRivalHasCaption };
    // The member pointer picks which of a rival's texts is used, so three modes share one reader.
    // Their arguments come in the order window, slot, rank, order.
    const auto fillFromRival = [&](MaybeText MONSTER_OWNER_LANGEXTEND::*text) {
        FillStringSlot(call, [&] {
            const auto [rank, order] = call.Read<int, int>();
            return kx_battle_data::btlMonsterOwner().GetDataLang(rank, order).*text;
        });
    };
    const auto writeIsSet = [&](const MaybeText& text) { call.Write(text && !text->empty()); };

    switch (call.Int()) {
        case kIds: return WriteTeam(call, 0, [](const auto& member) { return member.GetMonsID(); });
        // Absent places are -1 here because 0 already means a living monster; for ids 0 is free to
        // mean nobody.
        case kDead: return WriteTeam(call, -1, [](const auto& member) { return member.IsDead() ? 1 : 0; });
        case kHealAll: return Monsters().Heal();
        case kHealTeam: return HealTeam(call.Int());
        case kDeadCount: return call.Write(CountDeadMonsters(call));
        case kCaption: return FillStringSlot(call, [&] { return Monsters().GetTeamCaption(call.Int()); });
        case kRivalOwner: return fillFromRival(&MONSTER_OWNER_LANGEXTEND::owner_name);
        case kRivalCaption: return fillFromRival(&MONSTER_OWNER_LANGEXTEND::team_caption);
        case kRivalTeam: return fillFromRival(&MONSTER_OWNER_LANGEXTEND::team_name);
        case kHasCaption: return writeIsSet(Monsters().GetTeamCaption(call.Int()));
        case kRivalHasCaption: {
            const auto [index, order] = call.Read<int, int>();
            // Here the script counts from the top: index 0 is rank 7, 2 is rank 5 and 7 is rank 0.
            // Numbers outside 0 to 7 pass unchanged. Modes 11 to 13 take the rank itself, so the
            // same number names another rival there.
            const int rank = index >= 0 && index <= kHighestRank ? kHighestRank - index : index;
            return writeIsSet(kx_battle_data::btlMonsterOwner().GetDataLang(rank, order).team_caption);
        }
        default: return;
    }
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(ADD_ITEM),
    KX_EVENT_COMMAND(GET_ITEM_NUM),
    KX_EVENT_COMMAND(CHECK_ITEM_SPACE),
    KX_EVENT_COMMAND(GET_MONEY),
    KX_EVENT_COMMAND(ADD_MONEY),
    KX_EVENT_COMMAND(DRAW_MONEY_FLAG),
    KX_EVENT_COMMAND(GET_PERSON_STATUS),
    KX_EVENT_COMMAND(GET_HP),
    KX_EVENT_COMMAND(JOIN_PARTY_CHARA),
    KX_EVENT_COMMAND(LEAVE_PARTY_CHARA),
    KX_EVENT_COMMAND(CHECK_CHARA_NOW_PARTY),
    KX_EVENT_COMMAND(SET_PARTY_LINE),
    KX_EVENT_COMMAND(GET_PARTY_LIVE_TOP),
    KX_EVENT_COMMAND(PLAYER_LEVEL_UP),
    KX_EVENT_COMMAND(HEAL_PARTY_ALL_PARAM),
    KX_EVENT_COMMAND(LEARN_SPELL),
    KX_EVENT_COMMAND(CHECK_SWORD_TYPE),
    KX_EVENT_COMMAND(SMALL_MEDAL_ADD),
    KX_EVENT_COMMAND(SMALL_MEDAL_GET),
    KX_EVENT_COMMAND(SMALL_MEDAL_HOLD_GET),
    KX_EVENT_COMMAND(SMALL_MEDAL_HOLD_SUB),
    KX_EVENT_COMMAND(CASINO_COIN),
    KX_EVENT_COMMAND(CFUSION_ITEM_SELL_CTRL),
    KX_EVENT_COMMAND(KNOW_RECIPE),
    KX_EVENT_COMMAND(QUESSAR_PRIZE),
    KX_EVENT_COMMAND(SET_MONS_TEAM_NAME),
    KX_EVENT_COMMAND(MONS_TEAM_ADD_STOCK),
    KX_EVENT_COMMAND(MY_MONSTER_TEAM_MEMBER),
};

}  // namespace

CommandRows PartyCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
