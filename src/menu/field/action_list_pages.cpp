/*
 * Fills and draws the rows of three list pages: spells, skills and recall destinations. A row
 * passes through two stages: SetListDataOne turns a source value, carried in a std::any, into a
 * typed entry, and SetUIRadioButtonFromListDataOne writes that entry to the row's label, icon and
 * button. Spells and skills share FillAction and ShowActionRow, and differ in their colours and in
 * the equipment check. Their member must be set through SetPlayerMagicList or SetPlayerAbilityList
 * before entries are filled, because costs and usability are worked out for the stored unit.
 */
#include "menu/field/action_list_pages.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "save/party_def.hpp"
#include "save/player_grow.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

constexpr int kAllMp = 254;          // a listed cost above this takes all that is left
constexpr int kMpGift = 47;          // effect type
constexpr int kCostMessage = 60210;  // "<val_1> MP"
constexpr int kCostLabel = 1;        // in a row's ListItemTag, after the name

int CurrentMp(int unit) {
    int now = 0, max = 0;
    GUIUtility::GetMpInfo(unit, now, max);
    return now;
}

/// The row's label, icon and cost label, or null: a row without a place for the cost shows none.
struct Row {
    Link<engine::UILabel> label;
    Link<engine::UISprite> icon;
    Link<UIRadioButton> button;
    Link<engine::UILabel> cost;
};

// Parts of the result may be null, so callers test each one before use. The cost label has its own
// index check because a list can hold a name and no second label.
Row RowOf(UIAreaItemPanelRadioButton& area, ListItemTag& tag, int index) {
    Row row;
    row.label = tag.textList.empty() ? nullptr : tag.textList[AbstractGetSetListPage::Text_Name];
    row.icon = tag.spriteList.empty() ? nullptr : tag.spriteList[AbstractGetSetListPage::Sprite_Icon];
    row.button = area.GetRadioButtonInList(index);
    row.cost = engine::HasIndex(tag.textList, kCostLabel) ? tag.textList[kCostLabel] : nullptr;
    return row;
}

/// What the member pays for the action, as its row shows it; nothing for an action that costs none, nor for one that
/// takes all MP from a member who has none left, which no member can pay.
std::u16string CostText(int cost) {
    if (cost <= 0 || cost > kMaxParam) return u"";
    // Value place 0 fills <val_1>, so a cost of 12 reads "12 MP"; the lambda's return value picks
    // the message.
    return DescriptionMsg::ComposeText([cost](CMessage& mes) {
        mes.SetValue(0, cost);
        return kCostMessage;
    });
}

// Records on the row which value it stands for and that value's place in the source. The two lists
// are checked separately, so an index outside one is skipped for that one alone.
void SetOption(UIAreaItemPanelRadioButton& area, int index, int opt, int place) {
    if (engine::HasIndex(area.listItemsOpt, index)) area.listItemsOpt[static_cast<size_t>(index)] = opt;
    if (engine::HasIndex(area.listItemsIndex, index)) area.listItemsIndex[static_cast<size_t>(index)] = place;
}

// Despite its name, DisableListbaseItem is handed the enable flag itself: true for a row that may
// be touched.
void Enable(UIAreaItemPanelRadioButton& area, int index, bool enable) {
    if (engine::HasIndex(area.listItems, index)) area.DisableListbaseItem(index, enable);
}

// Null for a null page, an index at or past totalDataNum, or an entry of another type. The local
// Ref ends here, so the pointer keeps nothing alive and relies on the page holding the entry.
template <class Entry>
const Entry* EntryAt(const ListPageOne* page, int index) {
    const Ref<ListDataOne> entry = page && index < page->totalDataNum ? page->GetData(index) : nullptr;
    return dynamic_cast<const Entry*>(entry.get());
}

/// The action's MP cost and castability for the member.
template <class Entry>
bool FillAction(ListDataOne* original, const AbstractGetSetListPage::GetSourceData& getDat, int getDatIndex,
                int currentIndex, int unit, bool needsEquipment) {
    Entry* const entry = dynamic_cast<Entry*>(original);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    const int* const action = std::any_cast<int>(&source);
    // The getters return an empty std::any for an index out of range, which gives null here. The
    // fill then fails before anything is written to the entry. The cast does not convert, so the
    // source must hold exactly an int.
    if (!action) return false;
    const ACTION_DATA* const data = btl_act::bactGetActionData(*action);
    entry->item_no = *action;
    entry->itemType = data ? static_cast<int>(data->effectType) : 0;
    entry->optValue = *action;
    entry->optIndex = currentIndex;
    entry->adjustUsedMP = MagicSpellUtility::GetUseMp(unit, data ? data->usedMP : 0);
    // The equipment is looked at only when asked for and only after the MP check passes, so a
    // spell's usability rests on MP alone.
    entry->useable = MagicSpellUtility::CheckUseActionMP(unit, *action) &&
                     (!needsEquipment || AbilityUtility::CheckUseActionEquip(unit, *action));
    return true;
}

/// What the spell and skill rows share: a row without an entry is blank and out of touch, and the "none" entry shows
/// its mark and may be touched only where the page allows. False for those; otherwise the row names the action, shows
/// its mark and is left for the page to colour.
template <class Entry, class Name>
bool ShowActionRow(UIAreaItemPanelRadioButton& area, const Row& row, const Entry* entry, int index, bool touchEmpty,
                   Name name) {
    // Cleared before the early returns, so that a blank or "none" row does not keep the cost of
    // the entry drawn there before.
    if (row.cost) row.cost->set_text(u"");
    if (!entry) {
        if (row.label) row.label->set_text(u"");
        if (row.icon) row.icon->object().set_active(false);
        Enable(area, index, false);
        return false;
    }
    // Comes before the test for -1, so a "none" row records its values too: -1 and -1 after
    // ClearAction.
    SetOption(area, index, entry->optValue, entry->optIndex);
    if (entry->item_no == -1) {
        if (row.label) row.label->set_text(MsgUtility::MarkNone);
        if (row.icon) row.icon->object().set_active(false);
        Enable(area, index, touchEmpty);
        return false;
    }
    // An action without a name gets an empty label; its cost and icon are still shown.
    if (row.label) row.label->set_text(name(entry->item_no).value_or(std::u16string()));
    if (row.cost) row.cost->set_text(CostText(entry->adjustUsedMP));
    if (row.icon) {
        row.icon->spriteName = MagicSpellUtility::GetIconName(entry->itemType);
        row.icon->object().set_active(true);
    }
    return true;
}

// Makes the "none" entry that ShowActionRow knows by item_no -1. Cost and usability are left
// alone, since drawing returns before reading them for such an entry.
void ClearAction(ListDataOne* original) {
    if (!original) return;
    original->item_no = -1;
    original->itemType = 0;
    original->optValue = -1;
    original->optIndex = -1;
}

}  // namespace

// Compares the cost as given, without the member's adjustment by GetUseMp or the take-all rule
// that CheckUseActionMP applies.
bool MagicSpellUtility::CheckUseMP(int unit, int cost) { return CurrentMp(unit) >= cost; }

bool MagicSpellUtility::CheckUseActionMP(int unit, int action) {
    const ACTION_DATA* const data = btl_act::bactGetActionData(action);
    const int cost = GetUseMp(unit, data ? data->usedMP : 0);
    const int have = CurrentMp(unit);
    // A take-all cost needs only some MP: at 255, a member with 3 passes and one with 0 fails. An
    // ordinary cost must be covered in full: at 10, a member with 9 fails.
    if (cost > kAllMp ? have == 0 : have < cost) return false;
    // This effect needs at least 1 MP in hand, even when its cost comes to 0 and the test above
    // passes.
    if (data && static_cast<int>(data->effectType) == kMpGift && have == 0) return false;
    return true;
}

bool AbilityUtility::CheckUseActionEquip(int unit, int action) {
    // A result of 0 means that nothing prevents the use; other codes all become false.
    return player_grow::CheckEnableUseSkill(unit, action) == 0;
}

// ---- Spells ----

void MagicSpellListPage::SetPlayerMagicList(int charIndex, std::span<const int> actions) {
    // The actions are copied, so the caller's span need not outlive this call. The colour is also
    // taken here, not at drawing, so a change in HP reaches the rows through another call.
    magicList.assign(actions.begin(), actions.end());
    unit_id = GUIUtility::GetUnitIDByOrder(charIndex);
    mHPColor = GUIUtility::GetHPColor(unit_id);
}

std::any MagicSpellListPage::GetPlayerMagicListData(int index) const {
    if (!engine::HasIndex(magicList, index)) return {};
    return magicList[static_cast<size_t>(index)];
}

bool MagicSpellListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                        int currentIndex) {
    return FillAction<ListMagicSpellOne>(orginalDat, getDat, getDatIndex, currentIndex, unit_id, false);
}

bool MagicSpellListPage::SetListDataNone(ListDataOne* orginalDat) {
    ClearAction(orginalDat);
    return true;
}

void MagicSpellListPage::SetUxWidgetColor(engine::UIWidget* widget, Color color) {
    if (widget) widget->color = color;
}

bool MagicSpellListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                         const ListPageOne* dat, int dataIndex) {
    const Row row = RowOf(setArea, listItemTag, dataIndex);
    const ListMagicSpellOne* const entry = EntryAt<ListMagicSpellOne>(dat, dataIndex);
    // The plain HP colour goes on first, for blank rows too, so that the darkening below does not
    // start from what an earlier drawing left.
    SetUxWidgetColor(row.label, mHPColor);
    SetUxWidgetColor(row.icon, mHPColor);
    SetUxWidgetColor(row.cost, mHPColor);
    // False here means that the row is already complete, not that drawing failed, so the page
    // still reports success.
    if (!ShowActionRow(setArea, row, entry, dataIndex, canTouchEmptyToolItem,
                       [](int action) { return MsgUtility::GetMagicName(action); }))
        return true;
    const bool dead = mHPColor == UxGlobalSetting::COLOR_DEAD;
    if (!entry->useable) {
        // Only the default colour is darkened. A member whose HP gives another colour keeps it,
        // and an unusable spell then looks the same as a usable one.
        if (mHPColor == UxGlobalSetting::COLOR_DEFAULT)
            for (engine::UIWidget* widget :
                 {static_cast<engine::UIWidget*>(row.label.get()), static_cast<engine::UIWidget*>(row.icon.get()),
                  static_cast<engine::UIWidget*>(row.cost.get())})
                colorChanger.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
        if (row.button) row.button->SetSeTwiceTap(false, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
    } else if (row.button) {
        // Usable by MP is not enough here: a member in the dead colour gets false, as for an
        // unusable spell.
        row.button->SetSeTwiceTap(!dead, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
    }
    // An unusable spell's row stays open to touch; it differs only in its colour and in the flag
    // given to SetSeTwiceTap.
    Enable(setArea, dataIndex, true);
    return true;
}

// ---- Skills ----

void AbilityListPage::SetPlayerAbilityList(int charIndex, std::span<const int> actions) {
    abilityList.assign(actions.begin(), actions.end());
    unit_id = GUIUtility::GetUnitIDByOrder(charIndex);
}

std::any AbilityListPage::GetPlayerAbilityListData(int index) const {
    if (!engine::HasIndex(abilityList, index)) return {};
    return abilityList[static_cast<size_t>(index)];
}

bool AbilityListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                     int currentIndex) {
    // The last argument adds the equipment check, so a skill can be unusable although its MP cost
    // is covered.
    return FillAction<ListAbilityOne>(orginalDat, getDat, getDatIndex, currentIndex, unit_id, true);
}

bool AbilityListPage::SetListDataNone(ListDataOne* orginalDat) {
    ClearAction(orginalDat);
    return true;
}

bool AbilityListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                      const ListPageOne* dat, int dataIndex) {
    const Row row = RowOf(setArea, listItemTag, dataIndex);
    const ListAbilityOne* const entry = EntryAt<ListAbilityOne>(dat, dataIndex);
    const auto paint = [&](Color color) {
        MagicSpellListPage::SetUxWidgetColor(row.label, color);
        MagicSpellListPage::SetUxWidgetColor(row.icon, color);
        MagicSpellListPage::SetUxWidgetColor(row.cost, color);
    };
    // Blank and "none" rows return before the second paint, so without this one they would keep
    // the invalid colour of an earlier skill.
    paint(UxGlobalSetting::COLOR_VALID_USE);
    if (!ShowActionRow(setArea, row, entry, dataIndex, canTouchEmptyToolItem,
                       [](int action) { return MsgUtility::GetAbilityName(action); }))
        return true;
    paint(entry->useable ? UxGlobalSetting::COLOR_VALID_USE : UxGlobalSetting::COLOR_INVALID_USE);
    if (row.button) row.button->SetSeTwiceTap(entry->useable, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
    Enable(setArea, dataIndex, true);
    return true;
}

// ---- Recall destinations ----

std::any RecallDestinationListPage::GetRecallDestinationData(int index) const {
    return MagicSpellUtility::GetRecallDestination(index);
}

bool RecallDestinationListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                               int currentIndex) {
    ListRecallDestinationOne* const entry = dynamic_cast<ListRecallDestinationOne*>(orginalDat);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    const int* const map = std::any_cast<int>(&source);
    // Unlike FillAction, a source without a map number is not a failure: the entry gets -1 and is
    // later drawn as a blank row.
    entry->item_no = map ? *map : -1;
    entry->optValue = 0;
    entry->optIndex = currentIndex;
    return true;
}

bool RecallDestinationListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) orginalDat->Init();
    return true;
}

bool RecallDestinationListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                ListItemTag& listItemTag, const ListPageOne* dat,
                                                                int dataIndex) {
    const Row row = RowOf(setArea, listItemTag, dataIndex);
    const ListRecallDestinationOne* const entry = EntryAt<ListRecallDestinationOne>(dat, dataIndex);
    // Covers both a missing entry and one without a destination: 0 and the -1 from SetListDataOne
    // are blank and out of touch alike.
    if (!entry || entry->item_no <= 0) {
        if (row.label) row.label->set_text(u"");
        if (row.icon) row.icon->object().set_active(false);
        Enable(setArea, dataIndex, false);
        return true;
    }
    // The row's value is the map number itself, taken from item_no, because optValue is set to 0
    // for destinations.
    SetOption(setArea, dataIndex, entry->item_no, entry->optIndex);
    if (row.label) row.label->set_text(MagicSpellUtility::GetRecallMapTitle(entry->item_no));
    if (row.icon) {
        row.icon->spriteName = MagicSpellUtility::GetRecallIconName(entry->item_no);
        row.icon->object().set_active(true);
    }
    Enable(setArea, dataIndex, true);
    return true;
}

}  // namespace kx
