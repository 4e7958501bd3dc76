/*
 * Fills the labels of the single and the all view from the save. For one member, SetItemList
 * resets the page list, SetCharacterStatus turns the party order into unit_id and the four page
 * setters write their labels, after which the list is restarted. For the party, SetAllStatus looks
 * up each member's part, hides those without a member, fills the rest and ends with the money and
 * play time. Small helpers turn a missing layout part into null and skip it, so a layout may lack
 * labels. Many lookups come in two kinds, by party order and by unit id, and the two must not be
 * mixed.
 */
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "battle/ai/action_def.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_slider.hpp"
#include "menu/field/strength/field_strength.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/skill_utility.hpp"
#include "save/user_data.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {
namespace {

using Single = FieldStrengthStatusSingle;
using All = FieldStrengthStatusAll;

// Gives null both for an index outside the list and for an empty link, so callers need a single
// check.
template <class T>
T* ItemAt(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[static_cast<size_t>(index)].get() : nullptr;
}

engine::UILabel* LabelOf(const PrefabChildTag* tag, int index) { return tag ? ItemAt(tag->textList, index) : nullptr; }

void SetNumber(engine::UILabel* label, std::int64_t value) {
    if (label) label->set_text(engine::ToUtf16(std::to_string(value)));
}

void SetText(engine::UILabel* label, MaybeTextView text) {
    // A missing text clears the label, so that the previous member's text does not stay behind.
    if (label) label->set_text(text.value_or(u""));
}

MaybeText MessageManagerText(int msgId) { return MessageManager::GetCommonMsgBody(msgId); }

// The same two languages for which the flow's Begin swaps the single view's layout.
bool IsLocalised() {
    const eKX_LANG_CODE lang = lang_func::GetLanguageCode();
    return lang == LANG_USA || lang == LANG_FRA;
}

}  // namespace

// The single view.

void Single::Describe(engine::Class<Single>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressToStrategySkillDivideUp", &Single::PressToStrategySkillDivideUp);
}

PrefabChildTag* Single::Child(int index) const {
    return windowPrefabTag ? ItemAt(windowPrefabTag->prefabChildList, index) : nullptr;
}

void Single::Init() {
    targetPlayerIndex = -1;
    if (windowPrefabTag) {
        circularManager = ItemAt(windowPrefabTag->circularList, CircularList);
        // The span is empty because the pages hold no radio buttons to hand over.
        if (circularManager) InitItemList(circularManager.get(), std::span<const Link<UIAreaItemPanelRadioButton>>{});
        UIButtonInvoke::SetInvokeParameter(ItemAt(windowPrefabTag->setInvokeList, Invoke_btn02), this,
                                           "PressToStrategySkillDivideUp", 0.0f);
    }
    // Drops a press left from an earlier showing, which would otherwise open the skill point
    // screen at once.
    mIsPressSkill = false;
    // Has to come before SetItemList, which writes through the links fetched here.
    InitCharacterStatus();
    SetItemList(0);
}

void Single::InitCharacterStatus() {
    p1L1 = Child(Page1List01Child);
    p1L2 = Child(Page1List02Child);
    p1L3 = Child(Page1List03Child);
    p1L4 = Child(Page1List04Child);
    p2L1 = Child(Page2List01Child);
    p2L2 = Child(Page2List02Child);
    p3L1 = Child(Page3List01Child);
    p3L2 = Child(Page3List02Child);
    p4L1 = Child(Page4ListChild);
}

void Single::ChangeList(int order) {
    SetItemList(order);
    SettingItemPanelDefault();
}

void Single::SetItemList(int order) {
    targetPlayerIndex = order;
    // The page manager is reset before the pages are filled, while SetPageNum and the restart of
    // the panels follow the filling. A change of member thus starts from the initial panel.
    if (circularManager) {
        circularManager->SetLogicalPageNum(StatusSingleLogicalPageNum);
        circularManager->ResetPageManager();
        circularManager->InitPageNum();
    }
    SetCharacterStatus(order);
    if (circularManager) {
        circularManager->SetPageNum();
        circularManager->RestartInitialPanelImmediate();
    }
}

void Single::SetCharacterStatus(int order) {
    unit_id = GUIUtility::GetUnitIDByOrder(order);
    // For an order without a character the pages are left as they are; going on would read the
    // save with an id that is not a character's.
    if (!IsCharaId(unit_id)) return;
    pUserMan = &kx_main::SaveData().UserData;
    pPartyItemData = &pUserMan->PartyItemData;
    SetPage1(order);
    SetPage2(order);
    SetPage3(order);
    SetPage4(order);
    // Comes after the pages and colours the whole view by this member's HP.
    SetHPColor(GUIUtility::GetHPColor(unit_id));
}

void Single::SetPage1(int order) {
    std::array<int, EQUIP_ITEM_NUM> worn{};
    pPartyItemData->GetEquipItemNoList(unit_id, worn);
    for (int place = 0; place < kEquipLabels && place < EQUIP_ITEM_NUM; ++place)
        SetText(LabelOf(p1L1.get(), place), MsgUtility::GetNameStringForItem(worn[static_cast<size_t>(place)]));

    CUserData& party = *pUserMan;
    // The order is that of the labels in p1L2, so a moved entry would stand under another heading.
    // Strength and defence occur twice, told apart by the last argument: with true, at places 4
    // and 5, they are the figures that the all view shows as attack and defence.
    const std::array<int, kStatusLabels> figures{
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_POWER, false),
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_SPEED, true),
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_MAMORI, false),
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_WIZDOM, true),
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_POWER, true),
        party.GetCharaParamOne(unit_id, KX_PERSON_PARAM_MAMORI, true),
        party.GetHpMax(unit_id),
        party.GetMpMax(unit_id),
    };
    for (int i = 0; i < kStatusLabels; ++i) SetNumber(LabelOf(p1L2.get(), i), figures[static_cast<size_t>(i)]);

    for (int line = 0; line < kSkillLineCount; ++line) {
        SetNumber(LabelOf(p1L3.get(), SKILL1PointLabel + line), party.GetSkillParam(unit_id, line));
        SetText(LabelOf(p1L3.get(), SKILL1NameLabel + line), MsgUtility::GetSkillKindName(order, line));
    }
    SetNumber(LabelOf(p1L3.get(), SKILLPLabel), SkillUtility::GetRemainSkillPoint(unit_id));

    SetText(LabelOf(p1L4.get(), LabelName), party.GetName(unit_id));
    // Unit 2 gets message 61586, every other unit 61585.
    SetText(LabelOf(p1L4.get(), SexPointLabel), MessageManagerText(kSexMessage + (unit_id == 2 ? 1 : 0)));
    const int level = party.GetLevel(unit_id, 1);
    SetNumber(LabelOf(p1L4.get(), LvPointLabel), level);
    const KX_PERSON_STATUS_PARAM* status = party.GetUnitParamCharaID(unit_id);
    // Without a status record the experience counts as 0 and the rest of the page is still filled.
    const std::int64_t exp = status ? status->GetExp() : 0;
    SetNumber(LabelOf(p1L4.get(), ExPointLabel), exp);
    // The next level's total less the experience held, never below 0: a total of 500 with 420 held
    // shows 80, and with 510 held shows 0. At level 99 there is no next level, and message 61595
    // takes the number's place.
    if (level < kTopLevel) {
        SetNumber(LabelOf(p1L4.get(), NextExPointLabel),
                  std::max<std::int64_t>(player_grow::GetNextExp(unit_id, level) - exp, 0));
    } else {
        SetText(LabelOf(p1L4.get(), NextExPointLabel), MessageManagerText(kTopLevelMessage));
    }
}

void Single::SetPage2(int order) {
    // Writes every label, not just those with a spell: with 3 spells, labels 3 and up are emptied
    // of the previous member's names. No list at all counts as an empty one, and spells beyond the
    // number of labels are not shown.
    const auto fill = [&](const PrefabChildTag* tag, ACTION_RADIUS radius, int labels) {
        const std::vector<int> spells = GUIUtility::GetUsableMagicList(order, radius).value_or(std::vector<int>{});
        for (int i = 0; i < labels; ++i)
            SetText(LabelOf(tag, i), i < engine::Count(spells)
                                         ? MsgUtility::GetMagicName(spells[static_cast<size_t>(i)])
                                         : MaybeText(u""));
    };
    fill(p2L1.get(), ACTION_RADIUS::BATTLE, kBattleSpells);
    fill(p2L2.get(), ACTION_RADIUS::FIELD, kFieldSpells);
}

void Single::SetPage3(int order) {
    const std::vector<int> skills =
        GUIUtility::GetUsableSkillList(order, ACTION_RADIUS::BATTLE).value_or(std::vector<int>{});
    // This second list holds spells, not skills, and both lists get their names through
    // GetActionName, so one fill serves them.
    const std::vector<int> field =
        GUIUtility::GetUsableMagicList(order, ACTION_RADIUS::FIELD).value_or(std::vector<int>{});
    const auto fill = [&](const PrefabChildTag* tag, const std::vector<int>& actions, int labels) {
        for (int i = 0; i < labels; ++i)
            if (engine::UILabel* label = LabelOf(tag, i))
                SetLabelText(label, i < engine::Count(actions)
                                        ? MsgUtility::GetActionName(actions[static_cast<size_t>(i)])
                                        : MaybeText(u""));
    };
    fill(p3L1.get(), skills, kBattleSkills);
    fill(p3L2.get(), field, kFieldSpells);
    // Among the skills the field's spells are a second list: without any, its heading would stand over nothing.
    if (PrefabChildTag* heading = Child(Page3TitleDown)) heading->object().set_active(!field.empty());
}

// The order is not needed: unit_id and pUserMan, set by SetCharacterStatus, select the member.
void Single::SetPage4(int /*order*/) {
    const std::span<fldcmd_tactics::SKILL_MESINFO, fldcmd_tactics::FLD_SKILLINFO_MAX> texts =
        fldcmd_tactics::_tmp_skill_mesinfo();
    // The array is shared, so every entry is cleared of earlier texts and marked with this unit
    // before it is filled again.
    for (fldcmd_tactics::SKILL_MESINFO& info : texts) {
        info = {};
        info.chara_id = static_cast<char16_t>(unit_id);
    }
    // Limits both the table of one skill line and the list gathered over all five.
    constexpr int kListMax = 128;
    std::vector<const LEARN_SKILL_INFO*> learnt;
    for (int line = 0; line < kSkillLineCount && engine::Count(learnt) < kListMax; ++line) {
        const SKILL_INDEX_ID skill = player_grow::get_personal_skill_id(unit_id, line);
        std::array<const LEARN_SKILL_INFO*, kListMax> table{};
        // Looks up the abilities of one line from its points and the member's level; the results
        // are appended line by line, so the list is grouped by skill line.
        const int found =
            player_grow::GetLearningSkill(unit_id, skill, pUserMan->GetSkillParam(unit_id, line),
                                          pUserMan->GetLevel(unit_id), table, player_grow::SK_GET_STATUS, true);
        for (int i = 0; i < found && i < kListMax && engine::Count(learnt) < kListMax; ++i)
            learnt.push_back(table[static_cast<size_t>(i)]);
    }
    // The shared list has room for 64: the rest of 128 are never written.
    const int count = fldcmd_tactics::_tmp_skill_mesinfo_make(texts, learnt, engine::Count(learnt), nullptr);
    if (!p4L1) return;
    // The twelve single labels are hidden because the label after them, at index 12, shows all the
    // entries as its tags 0 to 11.
    for (int i = 0; i < kLearntShown; ++i)
        if (engine::UILabel* label = LabelOf(p4L1.get(), i)) label->object().set_active(false);
    engine::UILabel* list = LabelOf(p4L1.get(), kLearntShown);
    if (!list) return;
    list->object().set_active(true);
    // Runs over all twelve tags, so that unused ones are emptied: with 5 abilities, tags 5 to 11
    // get an empty text. The label's text is rebuilt once, after the loop.
    for (int i = 0; i < kLearntShown; ++i)
        SetTagString(list, i, i < count ? texts[static_cast<size_t>(i)].m_str : MaybeText(u""), false);
    ReCreateText(list);
}

void Single::SetHPColor(Color color) {
    // Colours every label of a part, and its sprites only on request, which is made for p1L1
    // alone; the sprites of the other parts and titles keep their colours.
    const auto paint = [color](const PrefabChildTag* tag, bool sprites) {
        if (!tag) return;
        for (const Link<engine::UILabel>& label : tag->textList)
            if (label) label->color = color;
        if (sprites)
            for (const Link<engine::UISprite>& sprite : tag->spriteList)
                if (sprite) sprite->color = color;
    };
    paint(p1L1.get(), true);
    for (const PrefabChildTag* tag :
         {p1L2.get(), p1L3.get(), p1L4.get(), p2L1.get(), p2L2.get(), p3L1.get(), p3L2.get(), p4L1.get(),
          Child(Page2TitleUp), Child(Page2TitleDown), Child(Page3TitleUp), Child(Page3TitleDown), Child(Page4TitleUp)})
        paint(tag, false);
}

// The all view.

std::pair<int, int> All::ShownTime(std::uint64_t seconds) {
    // The cap comes before the conversion to int, so a huge count cannot overflow. It joins on
    // smoothly: 3,599,999 seconds already gives 999:59.
    if (seconds >= kTimeShownMax) return {HOUR_MAX, MIN_MAX};
    // 7,384 seconds give 7384 / 3600 = 2 hours and 7384 / 60 = 123, 123 % 60 = 3 minutes; odd
    // seconds are dropped.
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / TIME_RADIX % TIME_RADIX)};
}

void All::SetAllStatus() {
    pUserMan = &kx_main::SaveData().UserData;
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    // Goes through all four places, not just the filled ones: in a party of three, order 3 is
    // looked up and hidden but not written.
    for (int order = 0; order < 4; ++order) {
        onePlayerStaus[static_cast<size_t>(order)] =
            windowPrefabTag ? ItemAt(windowPrefabTag->prefabChildList, order) : nullptr;
        SetActive(order, order < members);
        if (order < members) SetOnePlayerStatus(order);
    }
    SetPartyInfo();
    if (IsLocalised()) {
        // The localised layout moves the units; a stored object without them is reported and the move is skipped.
        if (const Link<engine::Object> units = engine::scene::Find("GSOUnit_Set")) {
            if (const Link<engine::TweenPosition> tween = units->Get<engine::TweenPosition>())
                tween->PlayImmediate(true);
        } else {
            Debug::LogError("GSOUnit_Set is missing");
        }
    }
    // Played last, once the members and the party's figures are in place.
    if (windowPrefabTag)
        if (TweenPlayBase* special = ItemAt(windowPrefabTag->tweenSpecialPlayList, StatusAllTweenSpecial))
            special->PlayForward();
}

void All::SetActive(int order, bool on) {
    if (PrefabChildTag* part = onePlayerStaus[static_cast<size_t>(order)].get()) part->object().set_active(on);
}

void All::SetOnePlayerStatus(int order) {
    PrefabChildTag* part = onePlayerStaus[static_cast<size_t>(order)].get();
    const int unit = GUIUtility::GetUnitIDByOrder(order);
    // A part is found only through windowPrefabTag, so past this check the tag is known to exist
    // and is used below without another one.
    if (!part || !IsCharaId(unit)) return;
    CUserData& party = *pUserMan;
    // The part is put at the position the layout keeps for its party order.
    if (const engine::Object* place = ItemAt(windowPrefabTag->positionList, P1Pos + order))
        part->object().set_localPosition(place->localPosition());
    SetText(LabelOf(part, Name), GUIUtility::GetNameByOrder(order));
    SetNumber(LabelOf(part, LV), party.GetLevel(unit, 1));
    const int hp = party.GetHp(unit), hpMax = party.GetHpMax(unit), mp = party.GetMp(unit),
              mpMax = party.GetMpMax(unit);
    // Current value and maximum share one label as separate tags, 1 and 2 for HP, 3 and 4 for MP.
    // Only the last call for each label passes true.
    SetTagValue(LabelOf(part, HPMAX), 1, hp, false);
    SetTagValue(LabelOf(part, HPMAX), 2, hpMax, true);
    SetTagValue(LabelOf(part, MPMAX), 3, mp, false);
    SetTagValue(LabelOf(part, MPMAX), 4, mpMax, true);
    if (engine::Object* bar = ItemAt(part->otherGameObjectList, HPBar))
        if (const auto slider = bar->Get<engine::UISlider>()) slider->set_sliderValue(GUIUtility::CalcRate(hp, hpMax));
    if (engine::Object* bar = ItemAt(part->otherGameObjectList, MPBar))
        if (const auto slider = bar->Get<engine::UISlider>()) slider->set_sliderValue(GUIUtility::CalcRate(mp, mpMax));
    SetNumber(LabelOf(part, AttackP), party.GetCharaParamOne(unit, KX_PERSON_PARAM_POWER, true));
    SetNumber(LabelOf(part, DefenceP), party.GetCharaParamOne(unit, KX_PERSON_PARAM_MAMORI, true));
    // The button is found by party order but its face by unit, so the picture matches whoever
    // stands at that place.
    if (UIButtonInvoke* button = ItemAt(windowPrefabTag->setInvokeList, P1Button + order))
        if (const Link<engine::Object> faceObj = button->object().Find("Face"))
            if (const auto face = faceObj->Get<engine::UISprite>())
                face->spriteName = std::string(FACE_SPRITE_NAME[static_cast<size_t>(unit)]);
    for (int line = 0; line < kSkillLineCount; ++line) {
        SetText(LabelOf(part, Skill1Name + line), MsgUtility::GetSkillKindName(order, line));
        SetNumber(LabelOf(part, Skill1P + line), party.GetSkillParam(unit, line));
    }
}

void All::SetPartyInfo() {
    if (!windowPrefabTag) return;
    // The saved time and the running count are added first and split afterwards, so their odd
    // seconds carry into the minutes.
    const std::uint64_t seconds = kx_main::SaveData().PlayTimeSec + mloop::GetPlayTimeSec();
    const auto [hours, minutes] = ShownTime(seconds);
    const auto tag = [this](int index) { return ItemAt(windowPrefabTag->textList, index); };
    // Hours and minutes are two tags of one label, while each of the amounts below has a label and
    // a tag number of its own. pUserMan must already be set, which SetAllStatus does at its start.
    SetTagValue(tag(TimeLabel), 0, hours, false);
    SetTagValue(tag(TimeLabel), 1, minutes, true);
    SetTagValue(tag(MoneyLabel), 2, pUserMan->Money(), true);
    SetTagValue(tag(BankMoneyLabel), 3, pUserMan->BankMoney(), true);
    SetTagValue(tag(CoinLabel), 4, kx_main::SaveData().CasinoData.Coin(), true);
    SetTagValue(tag(MedalLabel), 5, kx_main::SaveData().GetSmallMedal(), true);
}

}  // namespace kx
