/*
 * Answers the screens' questions about the party: names, HP and MP, tactics, carried items, and
 * the spells and skills a member can use. Callers pass a party place or a unit id; where data is
 * kept by unit, GetUnitIDByOrder turns the place into an id before Party() reads the save's user
 * data. HP and MP come from the live combatant during battle and otherwise from the save. Action
 * properties come from the battle action table, and the usable lists from user_param or the
 * ability menu.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "menu/legacy/ability_list.hpp"
#include "port/debug.hpp"
#include "save/item_utility.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx::GUIUtility {
namespace {

constexpr int kBagNameMessage = 60020;
constexpr int kInTheBagMessage = 61200;
constexpr int kFirstPartyCombatant = 1000;
constexpr int kMaxActions = 128;
// GetTeamMonsterShortName reads these ids from the battle monster table and other ids from
// lang_func.
constexpr int kMonstersNamedInBattleTable[] = {894, 895, 897};

// By unit id + 1.
constexpr std::string_view FACE_NAME_TABLE[] = {"FaceCorin", "FaceCorin", "FaceBrumo", "FaceTansy", "FaceOrvel"};
constexpr std::string_view FACE_NAME_BUTTON_TABLE[] = {"btnFaceCorin", "btnFaceCorin", "btnFaceBrumo", "btnFaceTansy",
                                                       "btnFaceOrvel"};

// Passed on as an int (Field 0, BattleSpells 1, BattleSkills 2), so the order of the enumerators
// must stay as it is.
enum class AbilityMode { Field, BattleSpells, BattleSkills };

CUserData& Party() { return kx_main::SaveData().UserData; }

// Entry 0 of the face tables serves whoever is not a member, which is why the ids are shifted by
// one: unit 2 reads entry 3, "FaceTansy", while -1 reads entry 0, "FaceCorin".
int FaceIndex(int unitId) { return IsCharaId(unitId) ? unitId + 1 : 0; }

// Null outside battle, and also in battle when the unit has no combatant; callers then use the
// saved values. Party units are looked up at 1000 plus their id, so unit 2 is combatant 1002.
const BTL_STS_PARAM* BattleStatus(int unitId) {
    if (!kx_main::IsBattleMode(true)) return nullptr;
    const BTL_CHARA_INFO* combatant = kx_battle::btlChrMan().GetCharaInfoPtrUnitId(unitId + kFirstPartyCombatant);
    return combatant ? &combatant->sts_param : nullptr;
}

// An unknown id gives a default ACTION_DATA, so the functions that read one property need no null
// check.
ACTION_DATA Action(int id) {
    const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(id);
    return action ? *action : ACTION_DATA{};
}

std::vector<int> ActionsOfRecord(int charIndex, ACTION_RADIUS radius, ACTION_TYPE type) {
    std::vector<int> actions(kMaxActions);
    const int count =
        user_param::GetUseableActMagicList(GetUnitIDByOrder(charIndex), radius, actions, 0, kMaxActions, type, false);
    // The buffer starts at full size for the call to fill and is then cut to the reported count: 5
    // keeps the first five entries, a negative count leaves an empty list, and a count above 128
    // cannot make it grow.
    actions.resize(std::clamp(count, 0, kMaxActions));
    return actions;
}

std::vector<int> ActionsOfMenu(int charIndex, AbilityMode mode) {
    // The refresh must come before the count and the sorted list are read, or they would not
    // belong to this member and mode.
    menu_parts_utl::UpdateAbilityList(GetUnitIDByOrder(charIndex), static_cast<int>(mode));
    std::vector<int> actions(std::max(menu_parts_utl::GetAblilityNum(1), 0));
    // Throws RangeError if the sorted list holds fewer entries than the count just read.
    CopyToActionList(menu_parts_utl::GetAbilityListSort(), actions, engine::Count(actions));
    return actions;
}

}  // namespace

void AssertPartyOrderIndex(int partyOrderIndex) {
    Debug::AssertMsg(IsPlayerIndex(partyOrderIndex), "invalid partyOrderIndex: {0}", partyOrderIndex);
}

void AssertPartyOrderIndexWithBag(int partyOrderIndex) {
    if (partyOrderIndex != kBagHolder) AssertPartyOrderIndex(partyOrderIndex);
}

int GetUnitIDByOrder(int partyOrderIndex) {
    // Only member places are accepted here. The bag's place has no unit, so functions that allow
    // it must branch off before they call this.
    AssertPartyOrderIndex(partyOrderIndex);
    return user_param::GetPartyCharaID(partyOrderIndex);
}

int GetOrderByUnitID(int unitId) { return Party().GetPartyOrderUnitID(unitId); }

int GetCurrentPartyPlayerNum() {
    int count = 0;
    // Walks unit ids, not party places, so the order of the party does not matter.
    for (int unitId = 0; unitId < kCharaCount; ++unitId) count += Party().CheckCharaNowParty(unitId);
    return count;
}

MaybeText GetNameByOrder(int partyOrderIndex) {
    AssertPartyOrderIndexWithBag(partyOrderIndex);
    if (IsBagIndex(partyOrderIndex)) return GetStringSystem(GUIUtilityString::FUKURO);
    return user_param::GetCharacterPartyName(partyOrderIndex);
}

MaybeText GetNameByUnitID(int unit_id) { return Party().GetName(unit_id); }

KX_PERSON_STATUS_PARAM* GetPersonStatusParam(int partyOrder) {
    return Party().GetUnitParamCharaID(GetUnitIDByOrder(partyOrder));
}

// The two number arguments are ignored. A value outside the enumeration gives an empty text, not a
// missing one.
MaybeText GetStringSystem(GUIUtilityString eStr, int, int) {
    if (eStr == GUIUtilityString::FUKURO_NO_NAKA) return MessageManager::GetCommonMsgBody(kInTheBagMessage, true);
    if (eStr == GUIUtilityString::FUKURO) return MessageManager::GetCommonMsgBody(kBagNameMessage, true);
    return u"";
}

MaybeText GetTeamMonsterShortName(int unit_id) {
    if (std::ranges::count(kMonstersNamedInBattleTable, unit_id) == 0)
        return lang_func::GetSystemHaikaiMonsName(unit_id);
    const auto* monster = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    return monster ? MaybeText(monster->name) : std::nullopt;
}

std::string_view GetFaceName(int unitId) { return FACE_NAME_TABLE[FaceIndex(unitId)]; }

std::string_view GetFaceButtonName(int unitId) { return FACE_NAME_BUTTON_TABLE[FaceIndex(unitId)]; }

PLAYER_AI_TYPE GetTacticsByOrder(int partyOrderIndex) {
    // Tactics are stored by unit id, so they stay with the member when the party order changes.
    return static_cast<PLAYER_AI_TYPE>(Party().GetTactics(GetUnitIDByOrder(partyOrderIndex)));
}

MaybeText GetTacticsStringByOrder(int partyOrderIndex) {
    return MsgUtility::GetBattleTacticsString(GetTacticsByOrder(partyOrderIndex));
}

void SetTacticsByOrder(int partyOrderIndex, PLAYER_AI_TYPE aiType) {
    Party().SetTactics(GetUnitIDByOrder(partyOrderIndex), static_cast<int>(aiType));
}

void GetHpInfo(int unitId, int& now, int& max) {
    const BTL_STS_PARAM* battle = BattleStatus(unitId);
    max = Party().GetHpMax(unitId);
    // The maximum comes from the save even in battle, and the current value is capped to it: 60 in
    // battle with a saved maximum of 50 is given as 50. This keeps the rate from rising above 1.
    now = std::min<int>(battle ? battle->hp[1] : Party().GetHp(unitId), max);
}

void GetMpInfo(int unitId, int& now, int& max) {
    const BTL_STS_PARAM* battle = BattleStatus(unitId);
    max = Party().GetMpMax(unitId);
    now = std::min<int>(battle ? battle->mp[1] : Party().GetMp(unitId), max);
}

static float HpRate(int unitId) {
    int now, max;
    GetHpInfo(unitId, now, max);
    // A maximum of 0 gives the default rate here, where CalcRate alone would give 0 and colour the
    // unit as if it had no HP left.
    return max == 0 ? UxGlobalSetting::HP_RATE_DEFAULT : CalcRate(now, max);
}

float GetRateByHP(int orderIndex) {
    return IsPlayerIndex(orderIndex) ? HpRate(GetUnitIDByOrder(orderIndex)) : UxGlobalSetting::HP_RATE_DEFAULT;
}

Color GetHPColor(int unitId) { return UxGlobalSetting::GetFontColorByHpRate(HpRate(unitId)); }

bool IsPlayerDead(int charId) {
    int now, max;
    GetHpInfo(charId, now, max);
    // A maximum of 0 caps the current value at 0, so such a unit counts as dead even though HpRate
    // gives it the default rate.
    return now < 1;
}

bool IsPlayerIndexDead(int playerIndex) { return IsPlayerDead(GetUnitIDByOrder(playerIndex)); }

void UpdateCharacterStatus() {
    // Does nothing while there is no trigger manager.
    if (const auto triggers = DrawTriggerManager::Get()) triggers->CallEvent(DrawTrg::Type::CharStatus, 0, 0);
}

int GetPlayerCarryItem(int partyOrderIndex, int itemInsideIndex) {
    const auto slots = Party().PartyItemData.GetItemAdr(GetUnitIDByOrder(partyOrderIndex));
    return engine::HasIndex(slots, itemInsideIndex) ? slots[itemInsideIndex].item_no : 0;
}

int GetCarryItem(int partyOrderIndex, int itemInsideIndex) {
    AssertPartyOrderIndexWithBag(partyOrderIndex);
    // Members and the bag are stored differently: a member's slots are checked against the size of
    // that member's list, while the bag is read by holder number and slot.
    if (IsPlayerIndex(partyOrderIndex)) return GetPlayerCarryItem(partyOrderIndex, itemInsideIndex);
    return Party().PartyItemData.GetItemListNo(kBagHolder, itemInsideIndex);
}

void SetItemIconSprite(engine::UISprite& sprite, int itemNo) {
    sprite.spriteName = ItemUtility::GetIconNameByItemNo(itemNo);
}

bool IsFieldMagic(int id) { return Overlaps(Action(id).actionRadius, ACTION_RADIUS::FIELD); }

bool IsBattleMagic(int id) { return Overlaps(Action(id).actionRadius, ACTION_RADIUS::BATTLE); }

TARGET_DIR GetMagicTargetDir(int id) { return Action(id).direction; }

TARGET_RANGE GetMagicRange(int id) { return Action(id).range; }

bool IsNeedTargetPartyPlayer(int id) {
    // Both conditions are needed: an action for the whole side needs no choice of member, and one
    // aimed at a single target elsewhere does not choose from the party.
    return GetMagicTargetDir(id) == TARGET_DIR::SIDE && GetMagicRange(id) == TARGET_RANGE::ONE;
}

// An unsupported radius gives nullopt, which differs from an empty list, where the radius is valid
// but the member has nothing to use. Only ALL is read through user_param; the other two refresh
// the ability menu's list as a side effect.
std::optional<std::vector<int>> GetUsableMagicList(int charIndex, ACTION_RADIUS radius) {
    switch (radius) {
        case ACTION_RADIUS::ALL: return ActionsOfRecord(charIndex, radius, ACTION_TYPE::SPELL);
        case ACTION_RADIUS::BATTLE: return ActionsOfMenu(charIndex, AbilityMode::BattleSpells);
        case ACTION_RADIUS::FIELD: return ActionsOfMenu(charIndex, AbilityMode::Field);
        default: return std::nullopt;
    }
}

// Unlike spells, field skills are read through user_param, because the menu's Field mode is the
// one used for spells. Only BATTLE refreshes the menu's list.
std::optional<std::vector<int>> GetUsableSkillList(int charIndex, ACTION_RADIUS radius) {
    switch (radius) {
        case ACTION_RADIUS::ALL:
        case ACTION_RADIUS::FIELD: return ActionsOfRecord(charIndex, radius, ACTION_TYPE::SKILL);
        case ACTION_RADIUS::BATTLE: return ActionsOfMenu(charIndex, AbilityMode::BattleSkills);
        default: return std::nullopt;
    }
}

}  // namespace kx::GUIUtility
