/*
 * Turns an action, an alchemy result or a battle tactic into text on a message engine. NewEngine
 * prepares that engine for either output, a label or the passing control of ComposeText. The
 * composers then fill its slots and end in ApplyTagToCMessage, the one place here where a message
 * is made. An engine on a label is used again and again and its slots keep their content, so a
 * composer must set each slot that its message reads before that last step.
 */
#include "text/desc/description_msg.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "script/script_assert_exception.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/label/ui_label_message_control.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx::DescriptionMsg {
namespace {

using MessageManager::GetCommonMsgBody;

constexpr int kMenuMessages = 60000;
constexpr int kPlainText = 60200, kTextWithReason = 60201, kUnknownResult = 60263;
// By eSpellAndAbilitySubInfo.
constexpr int kActionMessages[] = {60207, 60208, 60209};
// By AlchemyPot_CantCreateReason, from kMenuMessages.
constexpr int kPotReasons[] = {261, 262, 264};

constexpr int kMpGiftAction = 512;
constexpr int kAllMpButNoneLeft = 1000;

engine::Ref<CMessage> NewEngine(MessageControlHandle control) {
    const auto mes = engine::MakeRef<CMessage>(std::move(control));
    mes->InitAll();
    mes->SetBuff(MessageManager::GetCommonMsg());
    return mes;
}

// String slot 0 takes the description and value slot 0 the cost, while the sub-info picks the
// message: None gives 60207, InsufficientMP 60208 and InvalidMpgift 60209. An action without data
// counts as costing 0 before GetUseMp works out the member's own cost.
void CommonSpellAndAbility(CMessage& mes, int action, int unit, eSpellAndAbilitySubInfo subInfo) {
    const ACTION_DATA* const data = kx_battle::monsterAI().getActionDataPtr(action);
    const int cost = MagicSpellUtility::GetUseMp(unit, data ? data->usedMP : 0);
    SetTagStringCMessage(mes, 0, MsgUtility::GetActionDescString(action));
    // A cost of 1000 is a marker and not an amount, so it is shown as 0.
    SetTagValueCMessage(mes, 0, cost == kAllMpButNoneLeft ? 0 : cost);
    ApplyTagToCMessage(mes, engine::At(kActionMessages, subInfo));
}

// String slot 0 holds the description and slot 1 the reason. Only a missing material is marked in
// red, the other reasons in amber.
void PotRefusal(CMessage& mes, MaybeTextView description, AlchemyPot_CantCreateReason reason) {
    SetTagStringCMessage(mes, 0, description);
    SetTagStringCMessage(mes, 1, GetCommonMsgBody(kMenuMessages + GetMsgIdAlchemyPotReason(reason)));
    mes.SetTagColor2(0, reason == AlchemyPot_CantCreateReason::MissingMaterial ? u"[FF0000]" : u"[FFB300]");
    ApplyTagToCMessage(mes, kTextWithReason);
}

}  // namespace

engine::Ref<CMessage> AddLabel(engine::UILabel& label) {
    const auto mes = NewEngine(engine::MakeRef<UILabelMessageControl>(&label));
    mes->mIcons.mIsIconFreePosMode = true;
    AdjustLabelWidth(label);
    return mes;
}

// The language is read at the time of the call, so a label keeps its old width after a change of
// language until this is called again.
void AdjustLabelWidth(engine::UILabel& label) {
    const eKX_LANG_CODE language = lang_func::GetLanguageCode();
    label.set_lineWidth(language == LANG_USA || language == LANG_FRA ? 470 : 500);
}

// The control is held in a local because the text is read back from it once the message is made.
// If the message could not be made there is no page, and the result is empty.
std::u16string ComposeText(const std::function<int(CMessage&)>& fill) {
    const auto control = engine::MakeRef<TempMessageControl>();
    const auto mes = NewEngine(control);
    ApplyTagToCMessage(*mes, fill(*mes));
    return control->Text.empty() ? u"" : control->Text.front();
}

// When MakeMesWin throws, the icon setting is skipped as well. Other kinds of exception still
// reach the caller.
void ApplyTagToCMessage(CMessage& mes, int messageNumber) {
    try {
        mes.MakeMesWin(messageNumber);
        mes.SetIconFontDisp(true, false);
    } catch (const ScriptAssertException&) {
        // A missing description must not end the screen.
    }
}

void SetTagStringCMessage(CMessage& mes, int slot, MaybeTextView text) { mes.SetStr(slot, text); }

void SetTagValueCMessage(CMessage& mes, int slot, int value) { mes.SetValue(slot, value); }

// From 10 to 12 is green, from 12 to 10 red, and an unchanged value gets the default colour, which
// also clears the colour of an earlier item.
void SetTagColor2CMessage(CMessage& mes, int slot, int before, int after) {
    const auto change = after > before ? font::UX_LABEL_COLOR_GREEN : font::UX_LABEL_COLOR_RED;
    mes.SetTagColor2(slot, after == before ? font::UX_LABEL_COLOR_DEF : change);
}

void CommonOnlyItemDescription(CMessage& mes, int item) {
    SetTagStringCMessage(mes, 0, MsgUtility::GetItemDescriptionLine(item));
    ApplyTagToCMessage(mes, kPlainText);
}

void Tactics(CMessage& mes, PLAYER_AI_TYPE type) {
    SetTagStringCMessage(mes, 0, MsgUtility::GetBattleTacticsDescpriton(type));
    ApplyTagToCMessage(mes, kPlainText);
}

void AlchemyPot(CMessage& mes, int /*item*/) {
    SetTagStringCMessage(mes, 0, GetCommonMsgBody(kUnknownResult));
    SetTagStringCMessage(mes, 1, u"");  // or the reason of the last description would show again
    ApplyTagToCMessage(mes, kTextWithReason);
}

void AlchemyPot(CMessage& mes, int item, AlchemyPot_CantCreateReason reason) {
    PotRefusal(mes, MsgUtility::GetItemDescriptionLine(item), reason);
}

void AlchemyPot(CMessage& mes, AlchemyPot_CantCreateReason reason) {
    PotRefusal(mes, GetCommonMsgBody(kUnknownResult), reason);
}

// The result is an offset from kMenuMessages and not yet a message number: UnknownMaterial gives
// 262, hence message 60262. The table has a gap at 263, which is the text for an unknown result,
// so the offset cannot be computed from the reason. A reason outside the table gives 0.
int GetMsgIdAlchemyPotReason(AlchemyPot_CantCreateReason reason) {
    return engine::HasIndex(kPotReasons, reason) ? engine::At(kPotReasons, reason) : 0;
}

// Only the action that gives MP away looks at what the member has left; with 0 or less it gets the
// InvalidMpgift message. For other spells the caller must choose SpellMpNotEnough itself.
void Spell(CMessage& mes, int action, int unit) {
    using enum eSpellAndAbilitySubInfo;
    const bool nothingToGive = action == kMpGiftAction && kx_main::SaveData().UserData.GetMp(unit) <= 0;
    CommonSpellAndAbility(mes, action, unit, nothingToGive ? InvalidMpgift : None);
}

void Ability(CMessage& mes, int action, int unit) {
    CommonSpellAndAbility(mes, action, unit, eSpellAndAbilitySubInfo::None);
}

void SpellMpNotEnough(CMessage& mes, int action, int unit) {
    CommonSpellAndAbility(mes, action, unit, eSpellAndAbilitySubInfo::InsufficientMP);
}

// The reason is looked up by the member's place in the party, not by the unit number, hence the
// conversion first. No cost is set, as this message is given two strings only.
void AbilityCatNotUse(CMessage& mes, int action, int unit) {
    const int order = kx_main::SaveData().UserData.GetPartyOrderUnitID(unit);
    SetTagStringCMessage(mes, 0, MsgUtility::GetAbilityDescpritonString(action));
    SetTagStringCMessage(mes, 1, MsgUtility::GetCantUseAbilityReasonString(order, action));
    ApplyTagToCMessage(mes, kTextWithReason);
}

}  // namespace kx::DescriptionMsg
