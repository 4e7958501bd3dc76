/*
 * Turns ids and game state into menu texts, mostly by adding offsets to a base message id and
 * looking up the sum in the common messages. The names of skill lines start from a party position,
 * which SkillRowAt turns into a row of a per-character table. Item, action and facility texts come
 * from other lookups, and one skill name is composed so that it can carry a colour. The ids lie in
 * blocks, so an index beyond its block reaches a neighbouring text unless the function checks it.
 */
#include "text/desc/msg_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop_sub.hpp"
#include "battle/ui/battle_utility.hpp"
#include "save/itemdata.hpp"
#include "save/skill_divide_up_common.hpp"
#include "save/skill_utility.hpp"
#include "text/desc/description_msg.hpp"
#include "text/lang/action_name.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::MsgUtility {
namespace {

using MessageManager::GetCommonMsgBody;

constexpr int kBagMessages = 61000;
constexpr int noHaveMsgIDTBL[] = {216, 218, 219, 220, 221, 222};

constexpr int kSkillLevelMessages = 57990;
constexpr int kSkillLevelNames = 62419;
constexpr int kUnusableSkillName = 62920;
constexpr int kSkillLineNames = 62400;
// Where each character's names begin, by character id. The blocks are five ids long but do not
// follow the order of the characters: character 1 starts at 62415, character 2 at 62405.
constexpr int kSkillLineNameOffsets[kCharaCount] = {0, 15, 5, 10};
constexpr int kShortSkillLineNames = 62000;
constexpr int easySkillKindNameTable[kCharaCount][kSkillLineCount] = {
    {900, 901, 902, 903, 904},
    {905, 906, 907, 903, 908},
    {909, 910, 911, 903, 912},
    {900, 913, 911, 903, 914},
};

constexpr std::pair<int, int> kWeaponNeededMessages[] = {
    {SKILL_ID_SWORD, 60250}, {SKILL_ID_SPEAR, 60251}, {SKILL_ID_THROW, 60252},  {SKILL_ID_FIGHT, 60253},
    {SKILL_ID_AXE, 60257},   {SKILL_ID_KNOCK, 60259}, {SKILL_ID_SICKLE, 60258}, {SKILL_ID_SHORT_SWORD, 60254},
    {SKILL_ID_WHIP, 60255},  {SKILL_ID_STICK, 60256}, {SKILL_ID_BOW, 60260},
};

constexpr int kTacticsNames = 61600, kTacticsDescriptions = 61605;
// The sixth tactic, following orders, would take its name from the first tactic's description: it has its own.
constexpr int kFollowOrders = 6, kFollowOrdersName = 61612;

/// The hero's row serves for an empty position.
int SkillRowAt(int order) {
    const int unit = kx_main::SaveData().UserData.GetPartyOrder(order);
    // The result indexes tables of kCharaCount rows unchecked, so only a character id may leave
    // here.
    return IsCharaId(unit) ? unit : kHeroId;
}

}  // namespace

std::u16string GetNameStringForItem(int item) {
    std::u16string name;
    itemdata::GetItemNameString(item, name, 0);
    return name;
}

std::u16string GetItemDescriptionLine(int item) {
    std::u16string line;
    itemdata::GetItemCommentString(item, line, itemdata::GETITEM_COMMENT_CRLFOFF);
    RemoveTerminateCode(line);
    return line;
}

void RemoveTerminateCode(std::u16string& text) {
    // For a text of terminators only, the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased. Terminators between other characters stay.
    text.erase(text.find_last_not_of(u'\0') + 1);
    text.erase(0, text.find_first_not_of(u'\0'));
}

// The table starts at tab -1, hence the + 1: tab -1 gives 61216 and tab 4 gives 61222.
int GetMsgIDPartyBagIsEmpty(int tab) { return kBagMessages + engine::At(noHaveMsgIDTBL, tab + 1); }

MaybeText GetSkillTypeMessage(int unit, int line, int level, int page) {
    return TalkMsgManager::GetMsg(kSkillLevelMessages + unit * 500 + line * 100 + level * 10 + page);
}

MaybeText GetSkillTypeNameForDivideUpList(int unit, int line, int level, bool learned) {
    if (unit != kHeroId || line != kPersonalSkillLine || !learned)
        return GetCommonMsgBody(kSkillLevelNames + unit * 50 + line * 10 + level);
    return DescriptionMsg::ComposeText([](CMessage& mes) {
        mes.SetTagColor2(0, SkillDivideUpCommon::invalidSkillColor);
        return kUnusableSkillName;
    });
}

MaybeText GetSkillKindName(int order, int line) {
    return GetCommonMsgBody(kSkillLineNames + kSkillLineNameOffsets[SkillRowAt(order)] + line);
}

MaybeText GetEasySkillKindName(int order, int line) {
    const auto& row = easySkillKindNameTable[SkillRowAt(order)];
    return engine::HasIndex(row, line) ? GetCommonMsgBody(kShortSkillLineNames + row[line]) : std::nullopt;
}

std::u16string GetActionDescString(int action) { return MessageManager::GetActionDescMsg(action); }

MaybeText GetActionName(int action) { return action_name::GetActionNameEx(action); }

MaybeText GetCantUseAbilityReasonString(int order, int action) {
    const int skill = SkillUtility::GetSkillIndexForUseAbility(order, action);
    for (const auto& [weaponSkill, message] : kWeaponNeededMessages) {
        if (weaponSkill == skill) return GetCommonMsgBody(message);
    }
    // A present but empty text: no listed weapon is needed. An absent one would mean that a
    // message was not found.
    return u"";
}

MaybeText GetBattleTacticsDescpriton(int tactic) { return GetCommonMsgBody(kTacticsDescriptions + tactic); }

MaybeText GetBattleTacticsDescpriton(PLAYER_AI_TYPE type) {
    return GetBattleTacticsDescpriton(static_cast<int>(BattleUtility::ConvertTacticsType(type)));
}

MaybeText GetBattleTacticsString(int tactic) {
    // Tactic 5 reads 61605, but 6 would reach 61606, which is the description of tactic 1, so it
    // goes to 61612, just past the description of tactic 6.
    return GetCommonMsgBody(tactic == kFollowOrders ? kFollowOrdersName : kTacticsNames + tactic);
}

MaybeText GetBattleTacticsString(PLAYER_AI_TYPE type) {
    return GetBattleTacticsString(static_cast<int>(BattleUtility::ConvertTacticsType(type)));
}

MaybeText GetDeadString() { return GetCommonMsgBody(60030); }
MaybeText GetCurseEquipString() { return GetCommonMsgBody(60031); }
MaybeText GetPoisonString() { return GetCommonMsgBody(60032); }
MaybeText GetPoisonHighString() { return GetCommonMsgBody(60033); }
MaybeText GetConfuseString() { return GetCommonMsgBody(60034); }
MaybeText GetParalysisString() { return GetCommonMsgBody(60035); }
MaybeText GetSleepString() { return GetCommonMsgBody(60036); }
MaybeText GetMirageString() { return GetCommonMsgBody(60037); }
MaybeText GetHushString() { return GetCommonMsgBody(60038); }
MaybeText GetInvalidListItemString() { return GetCommonMsgBody(60160); }

std::u16string GetHourMinString(std::uint64_t seconds) {
    int hours = 0, minutes = 0;
    mloop_sub::convtime_hourmin(seconds, hours, minutes);
    // Only the minutes are padded: 1 hour and 2 minutes give "1:02".
    return engine::ToUtf16(fmt::format("{}:{:02}", hours, minutes));
}

}  // namespace kx::MsgUtility
