/*
 * Shows four party tabs with face, name, level, HP and MP, together with a second window of status
 * rows laid over them. Tabs are addressed by party position, but faces and last drawn values are
 * stored by character id, so most paths first translate one into the other. The tabs' frame step
 * redraws changed values and, on a full refresh, the rows as well; the rows in turn hide the name
 * and level of a tab whose status they show. Radio changes reach the owner through
 * tapCharacterTabDelegate unless blockDelegate is raised. The colour changer darkens whole tabs
 * from widget lists gathered at creation.
 */
#include "menu/field/character_tab_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/ui/abnormal_status_utility.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/radio_button_group.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// Indexed by character id, not by tab position. If character 2 stands first in the party, position
// 0 shows _tabTansyFace.
constexpr std::array<std::string_view, CharacterTabWindow::kTabs> kFaceSprites = {"_tabCorinFace", "_tabBrumoFace",
                                                                                  "_tabTansyFace", "_tabOrvelFace"};

CUserData& Party() { return kx_main::SaveData().UserData; }

// A radio that groups by its parent takes the parent's id, and falls back to its own number when
// it has no parent. SetOnePlayerParam saves the result for the first tab so that EnableAllModeOff
// can restore it.
int GroupOf(const UIRadioButton& radio) {
    const auto parent = radio.object().parent();
    return radio.useParentForGrouping && parent ? RadioButtonGroup::IdOf(*parent) : radio.radioGroup;
}

void SetCollider(UIRadioButton& radio, bool on) {
    if (const auto box = radio.object().Get<engine::BoxCollider>()) box->set_enabled(on);
}

CheckUpdateParam ReadParam(int charId) {
    CheckUpdateParam param;
    param.level = Party().GetLevel(charId, 1);
    GUIUtility::GetHpInfo(charId, param.hpNow, param.hpMax);
    GUIUtility::GetMpInfo(charId, param.mpNow, param.mpMax);
    return param;
}

}  // namespace

// The base.

void CharacterTabWindowBase::Describe(engine::Class<CharacterTabWindowBase>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("_statusWindow", &CharacterTabWindowBase::_statusWindow);
}

void CharacterTabWindowBase::ValueChangedDelegate(UIRadioButton& radio) {
    // Passed on only for a radio that is now on, so the tab that loses the selection makes no call
    // of its own.
    if (!blockDelegate && radio.Value() && tapCharacterTabDelegate) tapCharacterTabDelegate(radio);
}

void CharacterTabWindowBase::MoveWindow(bool sw) {
    GUIDelayWindow::MoveWindow(sw);
    CharacterTabPlayerStatusWindow* rows = _statusWindow.get();
    // The rows' tween list can be read only once their window has been created; until then they
    // are not moved.
    if (!rows || !rows->IsCreateWindow || !rows->windowInstance || !rows->windowPrefabTag) return;
    const auto& tweens = rows->windowPrefabTag->tweenList;
    if (!engine::HasIndex(tweens, ListIndexMoveTween)) return;
    const engine::UITweener* slide = tweens[ListIndexMoveTween].get();
    // The rows follow the tabs only while nothing is registered to run at the end of their slide.
    if (slide && slide->callWhenFinished.empty()) rows->MoveWindow(sw);
}

void CharacterTabWindowBase::Dispose() {
    GUIDelayWindow::Dispose();
    tapCharacterTabDelegate = {};
}

// The tabs.

void CharacterTabWindow::Describe(engine::Class<CharacterTabWindow>& c) {
    c.Base<CharacterTabWindowBase>();
    c.Field("parentObject", &CharacterTabWindow::parentObject);
}

void CharacterTabWindow::OnCreate() {
    CharacterTabWindowBase::OnCreate();
    if (const auto triggers = DrawTriggerManager::Get()) {
        // Keep this in step with OnDestroyInner, which passes the same method, type and numbers to
        // take the delegate out again.
        triggers->AddDelegate({this, &CharacterTabWindow::OnCharStatus}, DrawTrg::Type::CharStatus, 0, 0);
    }
}

void CharacterTabWindow::OnDestroyInner() {
    // Taken out before the base teardown, so that no draw trigger reaches a window already half
    // torn down.
    if (const auto triggers = DrawTriggerManager::Get()) {
        triggers->RemoveDelegate({this, &CharacterTabWindow::OnCharStatus}, DrawTrg::Type::CharStatus, 0, 0);
    }
    CharacterTabWindowBase::OnDestroyInner();
}

void CharacterTabWindow::PreCreate() {
    linkParentPoint = parentObject ? parentObject : Link<engine::Object>(&object());
}

// Gives null when the window is not up, when the position lies outside 0 to kTabs - 1 and when the
// template has no such child, so callers need a single test.
PrefabChildTag* CharacterTabWindow::TabTag(int position) const {
    if (!windowInstance || !windowPrefabTag || position < 0 || position >= kTabs) return nullptr;
    return engine::EntryOr(windowPrefabTag->prefabChildList, TabChildIndex(position)).get();
}

void CharacterTabWindow::PostCreate() {
    CharacterTabWindowBase::PostCreate();
    colorChanger = MakeRef<ColorChanger>();
    isColorChangeFromOuterDim.fill(false);
    colorChangeRateDim.fill(0.0f);
    enableAutoUpdate = false;
    // Fills partyStatusImgBtn, which the next two lines rely on.
    InitWindowParam();
    // The first tab starts selected. This window's own delegate is attached further down, so the
    // initial choice is not reported as a tap.
    if (partyStatusImgBtn[0]) partyStatusImgBtn[0]->SetValue(true);
    SetEnableAndCollider(false, false);
    int data = 0;
    for (const Link<engine::Object>& child : windowInstance->Children()) {
        const auto radio = child->GetInTree<UIRadioButton>(engine::Search::InactiveToo);
        if (!radio) continue;
        // Numbers only the children that hold a radio: with radio, plain, radio, the two radios
        // get 0 and 1.
        radio->set_Data(data++);
        radio->SetValueChangedDelegate({this, &CharacterTabWindowBase::ValueChangedDelegate});
    }
    // An owner has to set its handler after creation, as one set earlier is dropped here.
    tapCharacterTabDelegate = {};
    ScanUIRadioButtonChild();
}

void CharacterTabWindow::BeforeSetLabelTextAuto() {
    // The names are written as tag strings, which needs the label dictionary; without it the
    // labels stay as they are.
    if (!LabelMsgDic()) return;
    for (int position = 0; position < kTabs; ++position) {
        const PrefabChildTag* tag = TabTag(position);
        if (engine::UILabel* name = tag ? engine::EntryOr(tag->textList, textName).get() : nullptr) {
            SetTagString(name, 0, GUIUtility::GetNameByOrder(position), false);
        }
    }
}

void CharacterTabWindow::InitWindowParam() {
    lastUpdateParam.fill(CheckUpdateParam{});
    for (int position = 0; position < kTabs; ++position) SetOnePlayerParam(position);
    // Set last, because UpdateInner returns at once while this flag is off.
    updateInner = true;
}

void CharacterTabWindow::SetOnePlayerParam(int position) {
    PrefabChildTag* tag = TabTag(position);
    if (!tag) return;
    // A negative id marks an empty place in the party. Its tab is hidden and its radio link
    // cleared, so the loops over partyStatusImgBtn pass it by. A later call finds the radio again
    // once a member stands there.
    if (GUIUtility::GetUnitIDByOrder(position) < 0) {
        tag->object().set_active(false);
        engine::At(partyStatusImgBtn, position) = nullptr;
        return;
    }
    tag->object().set_active(true);
    if (engine::UISprite* face = engine::EntryOr(tag->spriteList, sprFace).get()) {
        face->spriteName = GetFaceSpriteName(position);
        // Fits the widget to the sprite just named, so it has to follow the change of name.
        face->MakePixelPerfect();
    }
    const auto radio = tag->object().GetInTree<UIRadioButton>(engine::Search::InactiveToo);
    engine::At(partyStatusImgBtn, position) = radio;
    // The first tab's group stands for all of them: EnableAllModeOff puts each tab back into this
    // one.
    if (position == 0 && radio) defaultGroupNo = GroupOf(*radio);
    UpdateLvHpMp(position);
}

std::string CharacterTabWindow::GetFaceSpriteName(int position) const {
    const int charId = GUIUtility::GetUnitIDByOrder(position);
    Debug::Assert(engine::HasIndex(kFaceSprites, charId), "no face for character", charId);
    // An id outside the table yields an empty name instead of a read past the end.
    return engine::HasIndex(kFaceSprites, charId) ? std::string(kFaceSprites[static_cast<std::size_t>(charId)]) : "";
}

void CharacterTabWindow::UpdateLvHpMp(int position) {
    PrefabChildTag* tag = TabTag(position);
    const int charId = GUIUtility::GetUnitIDByOrder(position);
    // An empty place has a negative id and ends here, before anything is read for it.
    if (!tag || !engine::HasIndex(lastUpdateParam, charId)) return;
    const CheckUpdateParam param = ReadParam(charId);
    // Only the numbers need the label dictionary; the bars and colours below are set without it.
    if (LabelMsgDic()) {
        if (engine::UILabel* label = engine::EntryOr(tag->textList, textLVPoint).get())
            SetTagValue(label, 0, param.level, true);
        if (engine::UILabel* label = engine::EntryOr(tag->textList, textHPPoint).get())
            SetTagValue(label, 1, param.hpNow, true);
        if (engine::UILabel* label = engine::EntryOr(tag->textList, textMPPoint).get())
            SetTagValue(label, 2, param.mpNow, true);
    }
    // Worked out once for two uses, the length of the HP bar and the font colour below.
    const float hpRate = GUIUtility::CalcRate(param.hpNow, param.hpMax);
    if (engine::Object* bar = engine::EntryOr(tag->otherGameObjectList, otherObjHpBar).get()) {
        if (const auto slider = bar->Get<engine::UISlider>()) slider->set_sliderValue(hpRate);
    }
    if (engine::Object* bar = engine::EntryOr(tag->otherGameObjectList, otherObjMpBar).get()) {
        if (const auto slider = bar->Get<engine::UISlider>())
            slider->set_sliderValue(GUIUtility::CalcRate(param.mpNow, param.mpMax));
    }
    Color color = UxGlobalSetting::GetFontColorByHpRate(hpRate);
    // A dimming asked for from outside has to be applied again at each rewrite, or the next
    // refresh would put the labels back to full brightness.
    if (isColorChangeFromOuterDim[static_cast<std::size_t>(position)]) {
        color = ColorChanger::GetChangeBrightnessColor(color, colorChangeRateDim[static_cast<std::size_t>(position)],
                                                       false);
    }
    // Covers each label of the tab, so the name takes the HP colour too.
    for (const Link<engine::UILabel>& label : tag->textList) {
        if (label) label->color = color;
    }
    // This becomes the baseline for IsUpdateLvHpMpEnable, so it is stored only after everything
    // has been drawn.
    engine::At(lastUpdateParam, charId) = param;
}

// Reads the values afresh and compares them with those last drawn for the same character. If 120
// HP were drawn and 95 are left, this is true; UpdateLvHpMp then stores 95 and the next call is
// false. An empty place gives false.
bool CharacterTabWindow::IsUpdateLvHpMpEnable(int position) const {
    const int charId = GUIUtility::GetUnitIDByOrder(position);
    return engine::HasIndex(lastUpdateParam, charId) &&
           ReadParam(charId) != lastUpdateParam[static_cast<std::size_t>(charId)];
}

void CharacterTabWindow::UpdateInner() {
    if (!updateInner || !windowInstance) return;
    // The automatic path redraws only the tabs whose values have changed.
    if (enableAutoUpdate) {
        for (int position = 0; position < kTabs; ++position) {
            if (IsUpdateLvHpMpEnable(position)) UpdateLvHpMp(position);
        }
    }
    // The request is cleared as it is read, so one request gives one full refresh. Unlike the path
    // above, it redraws unchanged tabs as well, which also brings in a new font dimming.
    if (std::exchange(isParamUpdate, false)) {
        for (int position = 0; position < kTabs; ++position) UpdateLvHpMp(position);
        // The rows may have stepped earlier in this frame, before the refresh was asked for.
        if (_statusWindow) _statusWindow->UpdateDisp();
    }
}

void CharacterTabWindow::ScanUIRadioButtonChild() {
    for (int position = 0; position < kTabs; ++position) {
        auto& list = widgets[static_cast<std::size_t>(position)];
        // Emptied before the tag is tested, so a position without a tag ends with an empty list
        // rather than an old one.
        list.clear();
        const PrefabChildTag* tag = TabTag(position);
        if (!tag) continue;
        // Depth first: a widget is taken whole; a part with a scroll panel of its own is left out.
        std::vector<Link<engine::Object>> pending = tag->object().Children();
        // The list is used as a stack and taken from the back. Children A, B, C are stored as C,
        // B, A, so that A comes off first and the scene order is kept.
        std::reverse(pending.begin(), pending.end());
        while (!pending.empty()) {
            const Link<engine::Object> next = pending.back();
            pending.pop_back();
            if (!next) continue;
            if (const auto widget = next->Get<engine::UIWidget>()) {
                list.push_back(widget);
                continue;
            }
            if (next->Get<engine::UIPanel>()) continue;
            std::vector<Link<engine::Object>> children = next->Children();
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
}

// A direct call that turns a tab on can reach the tap handler. Selected and SelectClear raise
// blockDelegate around their changes to prevent that.
void CharacterTabWindow::SetPartyStatus(int position, bool on) {
    if (!engine::HasIndex(partyStatusImgBtn, position)) return;
    if (const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(position)]) radio->SetValue(on);
}

void CharacterTabWindow::Selected(int position) {
    const bool blocked = std::exchange(blockDelegate, true);
    SetPartyStatus(position, true);
    // Puts back the earlier value rather than false, so a caller that had already blocked the
    // handler stays blocked.
    blockDelegate = blocked;
}

void CharacterTabWindow::SelectClear() {
    const bool blocked = std::exchange(blockDelegate, true);
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (radio) radio->SetValue(false);
    }
    blockDelegate = blocked;
}

// Gives the lowest position that is on. The answer 0 can also mean that no tab is on or that the
// first has no radio, and with all four on it is 0 as well.
int CharacterTabWindow::GetSelectedIndex() const {
    if (!partyStatusImgBtn[0]) return 0;
    for (int position = 0; position < kTabs; ++position) {
        const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(position)];
        if (radio && radio->Value()) return position;
    }
    return 0;
}

void CharacterTabWindow::SetTabLook(int position, bool enabled) {
    if (const Link<UIRadioButton>& radio = engine::At(partyStatusImgBtn, position))
        radio->set_controlIsEnabled(enabled);
}

// The colliders are set after the enabled state, so the second flag has the last word on touch.
// PostCreate passes false for both, which leaves it to the owner to open the tabs for input.
void CharacterTabWindow::SetEnableAndCollider(bool enabled, bool collider) {
    Enabled(enabled);
    InputEnabled(collider);
}

void CharacterTabWindow::InputEnabled(bool on) {
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (radio) SetCollider(*radio, on);
    }
}

void CharacterTabWindow::Enabled(bool on) {
    for (int position = 0; position < kTabs; ++position) SetTabLook(position, on);
}

void CharacterTabWindow::ChangeTabKind(bool input, bool enabled) {
    InputEnabled(input);
    Enabled(enabled);
    ShowChar(true);
    // Reads the party again, so a changed order, an empty place or new values show at once.
    InitWindowParam();
}

void CharacterTabWindow::ShowChar(bool show) {
    // A template without the move tween is left where it is.
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->tweenList, MoveTween)) MoveWindow(show);
}

void CharacterTabWindow::DarkenTab(int position, float rate) {
    // The colour changer exists only from PostCreate to Dispose; outside that span darkening and
    // reverting do nothing.
    if (colorChanger) colorChanger->ChangeBrightness(engine::At(widgets, position), rate, false);
}

void CharacterTabWindow::RevertTabColor(int position) {
    if (colorChanger) colorChanger->Revert(engine::At(widgets, position));
}

// Leaves a single tab usable: for position 2, tabs 0, 1 and 3 are disabled and darkened.
void CharacterTabWindow::EnableCharacterTab(int position) {
    const float rate = ColorChangerSettings::DEFAULT_DARKNESS_RATE();
    for (int other = 0; other < kTabs; ++other) {
        const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(other)];
        if (!radio) continue;
        if (other == position) {
            // A tab that is already enabled is left alone, so repeating the call for the same
            // position does not set its value again.
            if (!radio->controlIsEnabled()) {
                radio->set_controlIsEnabled(true);
                radio->SetValue(true);
                RevertTabColor(other);
            }
        } else {
            radio->set_controlIsEnabled(false);
            DarkenTab(other, rate);
        }
    }
}

void CharacterTabWindow::EnableCharacterTab() {
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (!radio) continue;
        radio->set_controlIsEnabled(true);
        radio->SetValue(true);
    }
    // Undoes the darkening that the one-tab variant gave the other tabs.
    ResetCharacterTabDefaultColor();
}

// The counterpart of EnableCharacterTab(position). The other tabs are enabled without setting
// their value, so none of them is turned on here; the given tab is turned on only if it was
// disabled.
void CharacterTabWindow::RevertEnableCharacterTab(int position) {
    for (int other = 0; other < kTabs; ++other) {
        const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(other)];
        if (!radio) continue;
        if (other != position) {
            radio->set_controlIsEnabled(true);
        } else if (!radio->controlIsEnabled()) {
            radio->set_controlIsEnabled(true);
            radio->SetValue(true);
        }
    }
    ResetCharacterTabDefaultColor();
}

void CharacterTabWindow::DisableCharacterTab() { Enabled(false); }

void CharacterTabWindow::EnableAllModeOn() {
    for (int position = 0; position < kTabs; ++position) {
        const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(position)];
        if (!radio) continue;
        // Radios of one group exclude each other, so each tab gets a group of its own: the base
        // number for position 0, up to the base plus 3 for position 3.
        radio->SetGroup(kOwnGroupBase + position);
        radio->set_controlIsEnabled(true);
    }
    // A second loop, because no tab may be turned on until all have left the shared group;
    // otherwise one could switch another off. blockDelegate is not raised, so the tap handler can
    // be called for tabs that turn on here.
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (radio) radio->SetValue(true);
    }
}

void CharacterTabWindow::EnableAllModeOff() {
    // Cleared while the tabs still have their own groups, so that they rejoin the shared one with
    // none on. Afterwards all are disabled and unselected, and the caller has to enable and select
    // again.
    SelectClear();
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (!radio) continue;
        radio->set_controlIsEnabled(false);
        radio->SetGroup(defaultGroupNo);
    }
}

// Changes colours only; the radios keep their enabled state and value.
// ResetCharacterTabDefaultColor takes it back.
void CharacterTabWindow::SetDisableColor() {
    const float rate = ColorChangerSettings::DEFAULT_DARKNESS_RATE();
    for (int position = 0; position < kTabs; ++position) DarkenTab(position, rate);
}

void CharacterTabWindow::ResetCharacterTabDefaultColor() {
    if (colorChanger) colorChanger->Revert();
}

void CharacterTabWindow::SetColorFromOutside(bool sw, float rate) {
    for (int position = 0; position < kTabs; ++position) SetColorFromOutside(position, sw, rate);
}

// Only records the wish; the label colours change at the next UpdateLvHpMp. With sw true and rate
// 0.5, that rewrite darkens the font colour by 0.5. With sw false the stored rate returns to 0 and
// the plain HP colour comes back.
void CharacterTabWindow::SetColorFromOutside(int position, bool sw, float rate) {
    if (!engine::HasIndex(isColorChangeFromOuterDim, position)) return;
    isColorChangeFromOuterDim[static_cast<std::size_t>(position)] = sw;
    colorChangeRateDim[static_cast<std::size_t>(position)] = sw ? rate : 0.0f;
}

void CharacterTabWindow::SetBadStatus(int row, bool shown) {
    const PrefabChildTag* tag = TabTag(row);
    if (!tag) return;
    // The status takes the place of the name and the level, while the HP and MP labels stay
    // visible.
    for (const int index : {textName, textLVPoint}) {
        if (engine::UILabel* label = engine::EntryOr(tag->textList, index).get()) label->object().set_active(!shown);
    }
}

// Holds until the next SetOnePlayerParam, which shows or hides the tab by the party alone.
void CharacterTabWindow::SetActive(int position, bool active) {
    if (PrefabChildTag* tag = TabTag(position)) tag->object().set_active(active);
}

engine::Object* CharacterTabWindow::GetNameObject(int position) const {
    const PrefabChildTag* tag = TabTag(position);
    engine::UILabel* label = tag ? engine::EntryOr(tag->textList, textName).get() : nullptr;
    return label ? &label->object() : nullptr;
}

void CharacterTabWindow::Dispose() {
    CharacterTabWindowBase::Dispose();
    partyStatusImgBtn.fill(nullptr);
    lastUpdateParam.fill(CheckUpdateParam{});
    colorChanger = nullptr;
    isColorChangeFromOuterDim.fill(false);
    colorChangeRateDim.fill(0.0f);
}

// The field's tabs.

void FieldCharacterTabWindow::Describe(engine::Class<FieldCharacterTabWindow>& c) {
    c.Base<CharacterTabWindow>();
    // These names have to match the strings in PostCreate, which binds the buttons by name.
    c.Operation("WhenClick0", &FieldCharacterTabWindow::WhenClick0);
    c.Operation("WhenClick1", &FieldCharacterTabWindow::WhenClick1);
    c.Operation("WhenClick2", &FieldCharacterTabWindow::WhenClick2);
    c.Operation("WhenClick3", &FieldCharacterTabWindow::WhenClick3);
}

void FieldCharacterTabWindow::PostCreate() {
    CharacterTabWindow::PostCreate();
    static constexpr std::array<std::string_view, kTabs> kClicks = {"WhenClick0", "WhenClick1", "WhenClick2",
                                                                    "WhenClick3"};
    for (int index = 0; index < kTabs; ++index) {
        // Invoke slot and tab index run in parallel, so slot 2 gets WhenClick2. A slot the
        // template lacks is skipped.
        if (UIButtonInvoke* button = engine::EntryOr(windowPrefabTag->setInvokeList, index).get()) {
            UIButtonInvoke::SetInvokeParameter(button, this, kClicks[static_cast<std::size_t>(index)], 0.0f);
        }
    }
}

// A path separate from tapCharacterTabDelegate: it reports the button's index and takes no notice
// of blockDelegate.
void FieldCharacterTabWindow::WhenClickCommon(int index) {
    if (clickDelegate) clickDelegate(index);
}

// Reaches only the radios linked at the time of the call, so the tabs have to be filled first;
// empty places get nothing.
void FieldCharacterTabWindow::SetPressTrueDelegateRadioButton(const engine::Delegate<void(UIRadioButton&)>& callback) {
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (radio) radio->SetOnPressTrueDelegate(callback);
    }
}

void FieldCharacterTabWindow::SetHoldSeRadioButton(int soundId) {
    for (const Link<UIRadioButton>& radio : partyStatusImgBtn) {
        if (radio) radio->HoldSeTrueFromFalse = soundId;
    }
}

// The result -1 stands for an index out of range as well as for a place without a radio.
int FieldCharacterTabWindow::GetHoldSeRadioButton(int index) const {
    Debug::Assert(index >= 0 && index < kTabs);
    if (!engine::HasIndex(partyStatusImgBtn, index)) return -1;
    const Link<UIRadioButton>& radio = partyStatusImgBtn[static_cast<std::size_t>(index)];
    return radio ? radio->HoldSeTrueFromFalse : -1;
}

void FieldCharacterTabWindow::Dispose() {
    CharacterTabWindow::Dispose();
    clickDelegate = {};
}

// The status rows.

void CharacterTabPlayerStatusWindow::Describe(engine::Class<CharacterTabPlayerStatusWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("tabWindow", &CharacterTabPlayerStatusWindow::tabWindow);
}

// The base shows no status at all; a derived window decides by overriding this.
bool CharacterTabPlayerStatusWindow::GetDispStatusInfo(int, MaybeText&, std::string&) { return false; }

void CharacterTabPlayerStatusWindow::UpdateDisp() {
    // Redraws at once, whatever autoUpdate says and even while a use-target window is up. The tabs
    // call it as part of a full refresh.
    if (windowInstance && windowPrefabTag) SetAbnormal();
}

void CharacterTabPlayerStatusWindow::UpdateInner() {
    // With tabs linked, the rows wait until the tabs' window exists; without a link they run on
    // their own.
    if (!windowInstance || !windowPrefabTag || (tabWindow && !tabWindow->windowInstance)) return;
    const bool asked = tabWindow && tabWindow->GetUpdateParam();
    // While a use-target window is up the rows follow only the full refreshes, not every frame.
    if ((autoUpdate && !IsPartySelectUp()) || asked) SetAbnormal();
}

bool CharacterTabPlayerStatusWindow::IsPartySelectUp() {
    const auto up = [](const FieldMenuPartySelectWindow* window) {
        // All of these must hold: a window that has been created but is switched off does not
        // count as up.
        return window && window->IsCreateWindow && window->windowInstance && window->enabled();
    };
    const auto magic = FieldMagic::Get();
    if (magic && up(magic->partySelect.get())) return true;
    FieldTool* const tool = FieldTool::Get();
    return tool && up(tool->partySelect.get());
}

void CharacterTabPlayerStatusWindow::SetAbnormal() {
    for (int row = 0; row < CharacterTabWindow::kTabs; ++row) {
        PrefabChildTag* tag = engine::EntryOr(windowPrefabTag->prefabChildList, row).get();
        const int charId = GUIUtility::GetUnitIDByOrder(row);
        // Starts as false for each row, so an empty place or an id outside the four characters
        // hides the row.
        bool shown = false;
        MaybeText text;
        std::string sprite;
        if (charId >= 0 && charId < CharacterTabWindow::kTabs) shown = GetDispStatusInfo(charId, text, sprite);
        // A row without a tag is passed over entirely, so its tab keeps its name and level labels
        // as they are.
        if (!tag) continue;
        tag->object().set_active(shown);
        if (shown) {
            if (engine::UILabel* label = engine::EntryOr(tag->textList, Text_Label).get()) SetLabelText(label, text);
            if (engine::UISprite* icon = engine::EntryOr(tag->spriteList, Sprite_StatusWindow).get())
                icon->spriteName = sprite;
        }
        // Also called when nothing is shown, which is what brings the name and level back after a
        // status has ended.
        if (tabWindow) tabWindow->SetBadStatus(row, shown);
    }
}

void FieldCharacterTabPlayerStatusWindow::Describe(engine::Class<FieldCharacterTabPlayerStatusWindow>& c) {
    c.Base<CharacterTabPlayerStatusWindow>();
}

bool FieldCharacterTabPlayerStatusWindow::GetDispStatusInfo(int charId, MaybeText& text, std::string& spriteName) {
    return AbnormalStatusUtility::GetDisplayFieldInfo(charId, text, spriteName);
}

}  // namespace kx
