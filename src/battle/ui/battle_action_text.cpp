/*
 * Turns the order given to a party member into one line of text, such as an action name, an arrow
 * and a target, and shows it in the battle menu. MakeSetText does the main work: it picks the
 * wording from the command record, stores the result in recordAction, then writes it to that
 * member's label if one is attached. SetCurrentActionText only copies the stored string to the
 * command window, so the text has to be rebuilt with SetPlayerActionText before it is shown there.
 * The name helpers return an empty string when nothing is found, which lets their results be
 * joined without checks.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_utility.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/utility.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/gui_window.hpp"

namespace kx {
namespace {

constexpr int kActionTextLabels = 62000;  // + party order
constexpr int kWholeSide = 62012;
constexpr int kCountWord = 60505;
constexpr int kTeamCall = 269;
constexpr Color kChangedColour{0.0f, 1.0f, 0.0f, 1.0f};

std::u16string Common(int number) { return MessageManager::GetCommonMsgBody(number).value_or(std::u16string()); }

// The enum value is the offset into a run of message numbers, so the numeric order of
// BattleCommand and the order of those messages have to stay in step.
std::u16string CommandName(BattleCommand command) {
    return Common(BattleMenuProcess::COMMAND_MSG_NO_OFFSET + static_cast<int>(command));
}

std::u16string TacticName(int tactic) { return MsgUtility::GetBattleTacticsString(tactic).value_or(u""); }

bool IsEnglish() { return lang_func::GetLanguageCode() == LANG_USA; }
bool SpacesItsLetters() { return IsEnglish() || lang_func::GetLanguageCode() == LANG_FRA; }

// Works on its own copy, so the caller's string is unchanged. In languages other than English the
// text comes back as it was.
std::u16string Capitalised(std::u16string text) {
    if (IsEnglish()) message::CapSyori(text);
    return text;
}

std::u16string MemberName(int order) { return GUIUtility::GetNameByOrder(order).value_or(u""); }

/// The monster team that a call brings in, by its stored name.
std::u16string CalledTeamName() {
    return kx_main::SaveData().MonsterTeam.GetTeamNamePtr(battle_cmd::KXCmdBattleMan().NowCallTeam());
}

}  // namespace

std::u16string BattleUtility::GetMonsterNumString(int count) {
    // A lone monster gets no count, so the group name stands by itself. With a count of 3, English
    // and French give a space, the count word and "3"; Korean drops the space; the other languages
    // take their digits from ToZenkaku.
    if (count < 2) return {};
    const std::u16string word = Common(kCountWord);
    switch (lang_func::GetLanguageCode()) {
        case LANG_USA:
        case LANG_FRA: return u" " + word + engine::ToUtf16(std::to_string(count));
        case LANG_KOR: return word + engine::ToUtf16(std::to_string(count));
        default: return word + Utility::ToZenkaku(count);
    }
}

int BattleMenuProcess::GetMonsterGroupAliveNum(int groupId) {
    return kx_battle::btlChrMan().GetAliveNumInGroup(groupId);
}

std::u16string BattleMenuProcess::GetMonsterName(int groupId, int groupListId, bool withLetter) {
    // A target carried over from a monster that fled or vanished finds no combatant.
    const BTL_CHARA_INFO* const monster = kx_battle::btlChrMan().GetCharaInfoPtrGroupList(groupId, groupListId);
    if (!monster) return {};
    std::u16string name;
    btl_mess::GetBtlCharaName(monster->unit_id, name, monster->IsSide());
    // '@' is the character just before 'A', so sub id 1 gives 'A' and 3 gives 'C'. A sub id of 0
    // means the monster carries no letter.
    if (withLetter && monster->monster_sub_id > 0) {
        if (SpacesItsLetters()) name += u' ';
        name += static_cast<char16_t>(u'@' + monster->monster_sub_id);
    }
    return name;
}

std::u16string BattleMenuProcess::GetMonsterGroupName(int groupId, bool withCount) {
    // The first living member of the group that has monster parameters supplies the name for the
    // whole group. If the group has no such member, the result is empty and no count is added.
    for (const BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara) {
        if (static_cast<int>(c.group_id) != groupId || !c.IsAlive()) continue;
        if (!kx_battle_data::btlMonsterParam().GetMonsterParam(c.unit_id)) continue;
        std::u16string name;
        btl_mess::GetBtlCharaName(c.unit_id, name, c.IsSide());
        // Capitals are applied before the count is appended, so the count word keeps its own form.
        name = Capitalised(std::move(name));
        if (withCount) name += BattleUtility::GetMonsterNumString(GetMonsterGroupAliveNum(groupId));
        return name;
    }
    return {};
}

std::u16string BattleMenuProcess::GetTargetMonsterName(int range, int groupId, int groupListId) {
    // The list index matters only for a single target, and the group id is not used for the whole
    // side. A range outside these cases gives an empty name.
    switch (static_cast<TARGET_RANGE>(range)) {
        case TARGET_RANGE::ONE: return Capitalised(GetMonsterName(groupId, groupListId, true));
        case TARGET_RANGE::ALL:
        case TARGET_RANGE::ALL_OMIT_SELF: return Common(kWholeSide);
        case TARGET_RANGE::GROUP:
        case TARGET_RANGE::GROUP_OMIT_SELF: return GetMonsterGroupName(groupId, true);
        default: return {};
    }
}

std::u16string BattleMenuProcess::GetTargetText(const BattlePlayerCommand& record, std::u16string_view name,
                                                const ACTION_DATA* action) {
    // Without action data both values become NONE, and the text then names a party member, as it
    // does for an action aimed at its user.
    const TARGET_DIR direction = action ? action->direction : TARGET_DIR::NONE;
    const TARGET_RANGE range = action ? action->range : TARGET_RANGE::NONE;
    std::u16string target;
    switch (direction) {
        case TARGET_DIR::SIDE:
            // Compares enum positions, so the values from GROUP to ALL_OMIT_SELF must stay next to
            // each other. For ranges outside that span targetGroupListId is read as a party order.
            target = range >= TARGET_RANGE::GROUP && range <= TARGET_RANGE::ALL_OMIT_SELF
                         ? Common(kWholeSide)
                         : MemberName(record.targetGroupListId);
            break;
        case TARGET_DIR::ENEMY: {
            // Against enemies only GROUP and ALL keep their range; the rest, the OMIT_SELF kinds
            // included, are shown as one monster. This keeps GetTargetMonsterName out of its empty
            // default.
            const TARGET_RANGE shown =
                range == TARGET_RANGE::GROUP || range == TARGET_RANGE::ALL ? range : TARGET_RANGE::ONE;
            target = GetTargetMonsterName(static_cast<int>(shown), record.targetGroupId, record.targetGroupListId);
            break;
        }
        case TARGET_DIR::BOTH: target = Common(kWholeSide); break;
        case TARGET_DIR::NONE:
        case TARGET_DIR::ME: target = MemberName(record.targetGroupListId); break;
        // An unknown direction drops the action name as well, not just the target.
        default: return {};
    }
    return std::u16string(name) + std::u16string(MsgUtility::MarkRArrow) + target;
}

bool BattleMenuProcess::IsChangeCommandFromPrev(int order, const BattlePlayerCommand& record) const {
    const BattlePlayerCommand& prev = GetPrevCommandData(order);
    // Goes from the broadest difference to the finest. Under a tactic other than MeireiSasero the
    // command fields play no part, so two records with the same tactic count as unchanged even if
    // old targets differ.
    if (record.operation != prev.operation) return true;
    if (record.operation != BattleTactics::MeireiSasero) return false;
    if (record.command != prev.command) return true;
    // These commands have no target to compare, so leftover target values in the record must not
    // mark them as changed.
    if (record.command == BattleCommand::Guard || record.command == BattleCommand::Store ||
        record.command == BattleCommand::Strategy)
        return false;
    // The subject counts for tools, spells and abilities but not for Attack: two attacks on the
    // same target with different subjects are still the same order.
    return record.targetGroupId != prev.targetGroupId || record.targetGroupListId != prev.targetGroupListId ||
           record.targetIndexInAll != prev.targetIndexInAll || record.targetIndexOfGroup != prev.targetIndexOfGroup ||
           (record.command != BattleCommand::Attack && record.subject != prev.subject);
}

void BattleMenuProcess::MakeSetText(int order, const BattlePlayerCommand& record, bool colour) {
    // order indexes the fixed recordAction array below, so values outside 0 to kOrders - 1 are
    // dropped here.
    if (order < 0 || order >= BattlePlayerCommandManager::kOrders) return;
    std::u16string text;
    if (record.operation != BattleTactics::MeireiSasero) {
        text = TacticName(static_cast<int>(record.operation));
    } else {
        switch (record.command) {
            case BattleCommand::Attack:
                text = GetTargetText(record, CommandName(BattleCommand::Attack),
                                     btl_act::bactGetActionData(record.subject));
                break;
            case BattleCommand::Tools:
                // An item id is not an action id. The item id gives the name, while the direction
                // and range come from the battle action mapped to that item.
                text = GetTargetText(record, MsgUtility::GetNameStringForItem(record.subject),
                                     btl_act::bactGetActionData(itemdata::GetActionBattleID(record.subject)));
                break;
            case BattleCommand::Spell:
            case BattleCommand::Ability: {
                const std::u16string name = MsgUtility::GetActionName(record.subject).value_or(u"");
                // The team call has no target to name, so the team that is coming in takes the
                // target's place after the arrow.
                text = record.subject == kTeamCall
                           ? name + std::u16string(MsgUtility::MarkRArrow) + CalledTeamName()
                           : GetTargetText(record, name, btl_act::bactGetActionData(record.subject));
                break;
            }
            case BattleCommand::Guard:
            case BattleCommand::Store: text = CommandName(record.command); break;
            case BattleCommand::Strategy: text = TacticName(record.subject); break;
            default: break;
        }
    }
    // Stored before the label is looked up, so GetRecordAction works even while no labels are
    // attached.
    recordAction[static_cast<size_t>(order)] = text;

    const engine::Link<engine::UILabel> label =
        engine::HasIndex(actionText, order) ? actionText[static_cast<size_t>(order)] : nullptr;
    if (!label) return;
    // With a window, the text goes into the tag slot numbered by party order, then the label gets
    // its message: order 2 uses slot 2 and message 62002. Without one, the raw text is set
    // directly.
    if (actionTextWindow) {
        actionTextWindow->SetTagString(label.get(), order, text, false);
        actionTextWindow->SetLabelText(label.get(), kActionTextLabels + order);
    } else {
        label->set_text(text);
    }
    // When colour is false the label keeps the colour it already had; it is not set back to white.
    if (colour) label->color = IsChangeCommandFromPrev(order, record) ? kChangedColour : engine::kWhite;
}

const std::u16string& BattleMenuProcess::GetRecordAction(int order) const {
    // The result is a reference, so an order out of range needs an empty string that outlives the
    // call.
    static const std::u16string kNone;
    return order >= 0 && order < BattlePlayerCommandManager::kOrders ? recordAction[static_cast<size_t>(order)] : kNone;
}

void BattleMenuProcess::SetPlayerActionText(int order) {
    // CanAction is passed as the colour flag: a member who cannot act still gets new text, but the
    // label's colour is left alone.
    MakeSetText(order, GetValidPlayerMovesInputing(order), BattleGUIMain::CanAction(order));
}

void BattleMenuProcess::SetCurrentActionText(int order) {
    BattleCommandMenu_V2* const menu = GetCommandMenu();
    if (menu && menu->GetWindow()) menu->GetWindow()->SetCharacterCurrentActionText(GetRecordAction(order));
}

void BattleMenuProcess::ClearBalloonTacticsText() {
    // Nothing is erased: each member's text is rebuilt from the current input, and the command
    // window then shows that of order 0.
    for (int order = 0; order < BattlePlayerCommandManager::kOrders; ++order) SetPlayerActionText(order);
    SetCurrentActionText(0);
}

void BattleMenuProcess::SetActionTextUILabel(engine::Link<GUIWindow> window,
                                             std::vector<engine::Link<engine::UILabel>> labels) {
    actionTextWindow = std::move(window);
    actionText = std::move(labels);
    // Only members present in the party are refreshed, and no more than kOrders, even if more
    // labels were handed in.
    const int present = GUIUtility::GetCurrentPartyPlayerNum();
    for (int order = 0; order < present && order < BattlePlayerCommandManager::kOrders; ++order)
        SetPlayerActionText(order);
}

}  // namespace kx
