/*
 * Shows a party member's skill lines in a list window and, in a setting window with tabs, moves
 * points between the member's unspent pool and one line at a time. The list window hands the
 * member's SkillRecord to the setting window, which must have it before its layout is set up,
 * because that setup already draws from it. Edits touch only the "after" values of the record;
 * OnDecide copies them into the "before" values and OnCancel goes back to those. A tab change or a
 * point change ends in RefreshLine, which redraws what depends on the chosen line. Buttons reach
 * the methods by name, so the strings in the Describe functions and in the bindings have to agree.
 */
#include "menu/field/strategy_skill_divide_up_window.hpp"

#include <limits>

#include "app/field/kx_main_save.hpp"
#include "app/input/flick_area.hpp"
#include "app/input/game_input_manager.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/tweens.hpp"
#include "menu/field/button_utility.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/skill_utility.hpp"
#include "save/user_data.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

using Setting = StrategySkillDivideUpSettingWindow;
using Tabs = StrategySkillDivideUpSettingTabCtrl;

constexpr int kPointTexts = 62330;  // + 0 stored, 1 added, 2 full; + 21 with the point mark
constexpr int kPointMarkOffset = 21;
constexpr int kNextLevelMissing = 62341, kLevelReached = 62342, kAllLevels = 62343, kAtLimit = 62344;
constexpr int kFullPoints = 100;
constexpr std::string_view kFrameGreen = "_windowMini_green", kFrame = "_windowMini_a";

// Gives null both for an index the list does not have and for an entry whose link is empty, so
// callers need a single null test and layouts may leave entries out.
template <class T>
T* ItemAt(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[static_cast<size_t>(index)].get() : nullptr;
}

/// Formats a common message with numbered values, as a label would show it.
std::u16string Compose(int msgId, std::initializer_list<int> values, std::u16string_view color = {}) {
    // Values fill the tags from 0 upward in list order: {12, 15} puts 12 in tag 0 and 15 in tag 1.
    // The callback hands back the id of the message to compose.
    return DescriptionMsg::ComposeText([&](CMessage& mes) {
        int tag = 0;
        for (const int value : values) DescriptionMsg::SetTagValueCMessage(mes, tag++, value);
        if (!color.empty()) mes.SetTagColor2(0, color);
        return msgId;
    });
}

// Bridges callers that hold an object to bindings that want a component. A null object gives a
// null component.
engine::Component* AnyComponent(engine::Object* target) {
    return target ? target->Get<engine::Component>().get() : nullptr;
}

}  // namespace

// The tabs.

void Tabs::Describe(engine::Class<Tabs>& c) {
    c.Base<TabControl>();
    // Registers names that count from 1 while the captured index counts from 0: "PressDeActive01"
    // selects tab 0. SetPrefabChildTag builds the same strings, so both formats must change
    // together. The index is captured by value because the loop variable is gone when a button is
    // pressed.
    for (int i = 0; i < TAB_NUM; ++i)
        c.Operation(fmt::format("PressDeActive0{}", i + 1), [i](Tabs& tabs) { tabs.PressDeActiveCommon(i); });
}

void Tabs::Init() {
    TabControl::Init();
    TabNum = TAB_NUM;
}

// Only the first tag that is not null is taken; later calls return at once, so the objects are
// looked up and the buttons bound a single time. A null tag does not use up that one chance.
void Tabs::SetPrefabChildTag(PrefabChildTag* tag) {
    if (tagTaken || !tag) return;
    tagTaken = true;
    TabControl::SetPrefabChildTag(tag);
    for (int i = 0; i < TAB_NUM; ++i) {
        _tabPosObjs[static_cast<size_t>(i)] = ItemAt(tag->positionList, i);
        UIButtonInvoke::SetInvokeParameter(ItemAt(tag->setInvokeList, i), this, fmt::format("PressDeActive0{}", i + 1),
                                           0.0f);
    }
    for (int i = 0; i < PrefabChild_Num; ++i)
        _tabsetPrefabChildTag[static_cast<size_t>(i)] = ItemAt(tag->prefabChildList, i);
}

// Pressing the tab that is already selected does nothing, which spares a needless change of
// selection.
void Tabs::PressDeActiveCommon(int index) {
    if (index != SelectIndex()) set_SelectIndex(index);
}

// Paging in either direction goes through only while NoColliderInput admits input; a request made
// at another time is dropped, not kept for later.
void Tabs::ChangePrebTag(bool loop) {
    if (NoColliderInput::EnableInput()) TabControl::ChangePrebTag(loop);
}

void Tabs::ChangeNextTag(bool loop) {
    if (NoColliderInput::EnableInput()) TabControl::ChangeNextTag(loop);
}

// Brings the markers, colliders and tweens of the tabs in line with the selection, then reports
// it. With no tag or a negative index the visuals stay as they are, but the delegate and the page
// counter are still called, so receivers must cope with an index of -1.
void Tabs::OnChangeSelectIndex() {
    const int selected = SelectIndex();
    if (Tag && selected >= 0) {
        for (int i = 0; i < TAB_NUM; ++i) {
            const bool on = i == selected;
            if (engine::Object* marker = _tabPosObjs[static_cast<size_t>(i)].get()) marker->set_active(on);
            // The selected tab loses its collider so that it cannot be pressed again; the others
            // get theirs back.
            if (engine::Object* button = ItemAt(Tag->otherGameObjectList, OtherTabButon1 + i))
                GUIUtility::SetEnableCollider(button, !on);
            if (engine::UITweener* tween = ItemAt(Tag->tweenList, Tween_Tab01 + i)) {
                if (on) {
                    tween->Play(false);
                } else {
                    // Tabs that are not selected are put at the tween's end state at once; only
                    // the selected one animates.
                    tween->Sample(1.0f);
                }
            }
        }
    }
    CallChangeSelectTabDelegate();
    SetCurrentPageToPageCountManager();
}

// Looks in the child tags cached by SetPrefabChildTag, so it finds nothing before that call. The
// range test is made on the shifted index, because the skill tabs start at PrefabChild_Skill01 in
// that array.
engine::UILabel* Tabs::TabLabelAt(int tab, int label) const {
    if (!engine::HasIndex(_tabsetPrefabChildTag, PrefabChild_Skill01 + tab)) return nullptr;
    const PrefabChildTag* child = _tabsetPrefabChildTag[static_cast<size_t>(PrefabChild_Skill01 + tab)].get();
    return child ? ItemAt(child->textList, label) : nullptr;
}

// An absent text empties the label, so the name of the member shown before cannot linger.
void Tabs::SetSkillNameText(int tab, MaybeTextView text) {
    if (engine::UILabel* label = TabLabelAt(tab, Text_SkillName)) label->set_text(text.value_or(u""));
}

void Tabs::SetSkillKindPointText(int tab, MaybeTextView text) {
    if (engine::UILabel* label = TabLabelAt(tab, Text_Value)) label->set_text(text.value_or(u""));
}

// The setting window.

void Setting::Describe(engine::Class<Setting>& c) {
    // These names are the strings that InitObject and InitNextBackButton bind to the buttons;
    // renaming one here without the binding leaves its button without an operation to call.
    c.Operation("PressArrowBackButton", &Setting::PressArrowBackButton);
    c.Operation("PressArrowForwardButton", &Setting::PressArrowForwardButton);
    c.Operation("LongPressCountUpArrowBackButton", &Setting::LongPressCountUpArrowBackButton);
    c.Operation("LongPressCountUpArrowForwardButton", &Setting::LongPressCountUpArrowForwardButton);
    c.Operation("WhenBackButton", &Setting::WhenBackButton);
    c.Operation("WhenNextButton", &Setting::WhenNextButton);
}

Setting::StrategySkillDivideUpSettingWindow() : _colorChanger(std::make_unique<ColorChanger>()) {}
// Defined here because the unique_ptr members need ColorChanger and ButtonUtility as complete
// types when they delete them.
Setting::~StrategySkillDivideUpSettingWindow() = default;

// Binds the arrows, the decide button, the tabs and the back and next buttons to this component.
// Without a PrefabChildTag on the layout it stops at once, and the methods that test _childTag or
// _tabCtrl then skip their work. The record has to be set beforehand, since InitTab ends by
// drawing names and points from it.
void Setting::InitObject(engine::Object& layout) {
    _childTag = layout.Get<PrefabChildTag>();
    if (!_childTag) return;
    // An object the layout lacks becomes a null wrapper, which is why UpdateButtons tests each
    // button before use.
    const auto wrap = [](engine::Object* obj) { return obj ? std::make_unique<ButtonUtility>(obj) : nullptr; };
    _arrowForwardBtn = wrap(ItemAt(_childTag->otherGameObjectList, OtherGameObj_ArrowForward));
    _arrowBackBtn = wrap(ItemAt(_childTag->otherGameObjectList, OtherGameObj_ArrowBack));
    UIButtonInvoke* decide = ItemAt(_childTag->setInvokeList, Invoke_Btn03Red);
    _decideBtn = wrap(decide ? &decide->object() : nullptr);
    UIButtonInvoke::SetInvokeParameter(ItemAt(_childTag->setInvokeList, Invoke_BtnArrowBack), this,
                                       "PressArrowBackButton", 0.0f);
    UIButtonInvoke::SetInvokeParameter(ItemAt(_childTag->setInvokeList, Invoke_BtnArrowForward), this,
                                       "PressArrowForwardButton", 0.0f);
    // Adds repetition while an arrow is held. An arrow without a UIButtonLongPress is skipped here
    // and still answers single presses through the binding made above.
    const auto repeat = [this](UIButtonInvoke* button, std::string_view method) {
        UIButtonLongPress* press = button ? button->object().Get<UIButtonLongPress>().get() : nullptr;
        if (!press) return;
        press->countUpMono = this;
        press->countUpInvoke = std::string(method);
        press->intervalSec = kRepeatSec;
        press->whenPressSec = 0.0f;
        press->countUpSec = std::numeric_limits<float>::max();
    };
    repeat(ItemAt(_childTag->setInvokeList, Invoke_BtnArrowBack), "LongPressCountUpArrowBackButton");
    repeat(ItemAt(_childTag->setInvokeList, Invoke_BtnArrowForward), "LongPressCountUpArrowForwardButton");
    InitTab(layout);
    InitNextBackButton(layout);
}

// Needs both a page counter and the "Tab_Set" object. If either is absent no tab control is set
// up, and SetSelectTabIndex then changes the line directly.
void Setting::InitTab(engine::Object& layout) {
    const Link<PageCountManager> counter = layout.GetInTree<PageCountManager>();
    const Link<engine::Object> tabSet = layout.Find("Tab_Set");
    if (!counter || !tabSet) return;
    _tabCtrl = tabSet->Get<Tabs>();
    // The control is added only when the layout does not carry one, so a second call reuses the
    // same component.
    if (!_tabCtrl) _tabCtrl = tabSet->Add<Tabs>();
    _tabCtrl->Init();
    _tabCtrl->SetPrefabChildTag(tabSet->Get<PrefabChildTag>().get());
    _tabCtrl->ChangeSelectTabMethod = {this, &Setting::OnChangeSelectTabIndex};
    // Selected after the tag and the callback are in place, so that a change raised by this call
    // finds the objects to update and the method to report to.
    _tabCtrl->set_SelectIndex(0);
    _tabCtrl->SetUICommonSpecification09(counter);
    _tabCtrl->InitPageNum();
    InitTabSet();
}

void Setting::InitNextBackButton(engine::Object& layout) {
    // Paths are looked up below the layout; a button that is not found is simply left unbound.
    const auto bind = [&](std::string_view path, std::string_view method) {
        if (const Link<engine::Object> button = layout.Find(path))
            UIButtonInvoke::SetInvokeParameter(button->Get<UIButtonInvoke>().get(), this, method, 0.0f);
    };
    bind("btn_NextBack/ImageButton_Back", "WhenBackButton");
    bind("btn_NextBack/ImageButton_Next", "WhenNextButton");
}

// Draws the names and points of the tabs, and the level table only if a line is already chosen.
void Setting::InitTabSet() {
    SetTabLabel(_targetPlayerIndex);
    if (_selectTabIndex >= 0) SetSkillList(_targetPlayerIndex, _selectTabIndex);
}

// Does nothing when the member stays the same, as std::exchange returns the old value. It does not
// switch the record: the texts come from the record set last, so the caller must set the new
// member's record first. In the list window's Init, InitObject has already drawn for the old
// index, so an early return there leaves nothing blank.
void Setting::set_TargetPlayerIndex(int partyOrder) {
    if (std::exchange(_targetPlayerIndex, partyOrder) == partyOrder) return;
    if (_tabCtrl) _tabCtrl->ChangeTargetPlayer(partyOrder);
    if (_selectTabIndex >= 0) SetSkillList(partyOrder, _selectTabIndex);
    SetTabLabel(partyOrder);
}

// Goes through the tab control when there is one, so that the highlighted tab, the page counter
// and the edited line stay in step; the control reports back through ChangeSelectTabMethod.
// Without it the line is set directly.
void Setting::SetSelectTabIndex(int line) {
    if (_tabCtrl) {
        _tabCtrl->set_SelectIndex(line);
    } else {
        set_SelectTabIndex(line);
    }
}

// An index of -1 is stored as "no line" but nothing is redrawn, and choosing the current line
// again is ignored. A line chosen this way is drawn without the sound for a reached level.
void Setting::set_SelectTabIndex(int line) {
    if (std::exchange(_selectTabIndex, line) == line || line == -1) return;
    RefreshLine(false);
}

// Redraws everything that follows from the chosen line's points: its value here and on its tab,
// the points left, the buttons, the level table and the hint on the next level. The sound flag is
// passed on to that hint alone.
void Setting::RefreshLine(bool sound) {
    if (_selectTabIndex < 0) return;
    if (SkillKindRecord* line = Line(_selectTabIndex)) {
        if (engine::UILabel* label = Label(Text_Lavel)) label->set_text(GetPointText(*line, true).value_or(u""));
        if (_tabCtrl) _tabCtrl->SetSkillKindPointText(_selectTabIndex, GetPointText(*line, false));
    }
    // Shows the points still left after the current edits, or nothing while there is no record.
    if (engine::UILabel* label = Label(Text_LavelValue))
        label->set_text(_skillRecord ? engine::ToUtf16(std::to_string(_skillRecord->afterSkillPoint)) : u"");
    UpdateButtons();
    SetSkillList(_targetPlayerIndex, _selectTabIndex);
    SetSkillKindForNextText(_selectTabIndex, sound);
}

// Opening also redraws, because the record may have changed while the window was away. The member
// is passed to the tab control again even if it is the same one, as set_TargetPlayerIndex would
// skip it. Closing only plays the tween.
void Setting::MoveWindow(bool sw) {
    if (_childTag && engine::HasIndex(_childTag->tweenList, Tween_Move))
        if (engine::UITweener* tween = _childTag->tweenList[Tween_Move].get()) tween->Play(sw);
    if (!sw) return;
    if (_tabCtrl) _tabCtrl->ChangeTargetPlayer(_targetPlayerIndex);
    SetTabLabel(_targetPlayerIndex);
    RefreshLine(false);
}

// Plays the move tween as closing does; nothing is destroyed in this method.
void Setting::MoveWindowAndDestroy() {
    if (_childTag && engine::HasIndex(_childTag->tweenList, Tween_Move))
        if (engine::UITweener* tween = _childTag->tweenList[Tween_Move].get()) tween->Play(false);
}

// Makes the current edit the new state to fall back on. A line going from 10 to 14 with the pool
// going from 9 to 5 leaves "before" at 14 and 5, so a later OnCancel stops there and not at 10 and
// 9. originalPoint is left alone, and nothing is written to the save data here.
void Setting::OnDecide() {
    if (!_skillRecord) return;
    for (SkillKindRecord& line : _skillRecord->records) line.beforePoint = line.afterPoint;
    _skillRecord->beforeSkillPoint = _skillRecord->afterSkillPoint;
}

// Lines and pool must go back together, or points would be lost or created. Nothing is redrawn
// here; the labels change at the next refresh, such as the one made when the window opens.
void Setting::OnCancel() {
    if (!_skillRecord) return;
    for (SkillKindRecord& line : _skillRecord->records) line.afterPoint = line.beforePoint;
    _skillRecord->afterSkillPoint = _skillRecord->beforeSkillPoint;
}

// Takes effect only after InitObject has found the tag, so a binding made earlier is lost.
void Setting::SetDecideBtnInvoke(engine::Component* target, std::string_view method) {
    if (_childTag)
        UIButtonInvoke::SetInvokeParameter(ItemAt(_childTag->setInvokeList, Invoke_Btn03Red), target, method, 0.0f);
}

void Setting::SetFlickArea(FlickArea* area) {
    if (_tabCtrl) _tabCtrl->Flick = area;
}

void Setting::WhenBackButton() {
    if (_selectTabIndex < 0) return SetSelectTabIndex(0);
    SetSelectTabIndex((_selectTabIndex + Tabs::TAB_NUM - 1) % Tabs::TAB_NUM);
}

void Setting::WhenNextButton() { SetSelectTabIndex((_selectTabIndex + 1) % Tabs::TAB_NUM); }

engine::UILabel* Setting::Label(int index) const { return _childTag ? ItemAt(_childTag->textList, index) : nullptr; }

// Null when there is no record or the index is outside it, which includes the -1 of "no line". A
// result that is not null therefore proves that _skillRecord is set, and AddDivideUpPoint and
// UpdateButtons rely on that when they read the pool.
SkillKindRecord* Setting::Line(int line) const {
    return _skillRecord && engine::HasIndex(_skillRecord->records, line)
               ? &_skillRecord->records[static_cast<size_t>(line)]
               : nullptr;
}

// Moves up to the given number of points from the pool into the line, or back for a negative step.
// What the line gains the pool loses, so their sum stays the same. With a limit of 30, a line at
// 28 and a pool of 5, a step of 5 becomes 2 and leaves 30 and 3.
void Setting::AddDivideUpPoint(int step) {
    SkillKindRecord* line = Line(_selectTabIndex);
    if (step == 0 || !line) return;
    int amount = 0;
    if (step > 0) {
        // A line stored above today's limit gives no room, never a negative amount that would make points.
        amount = std::max(std::min(step, SkillUtility::GetLimitSkillPoint(_targetPlayerIndex) - line->afterPoint), 0);
        // A pool too small for the step refuses it whole: with 3 points left and room for 5, a
        // step of 5 moves nothing.
        if (_skillRecord->afterSkillPoint < amount) return;
    } else {
        // Both numbers are zero or less in normal use, so the larger is the smaller move, and the
        // line never drops below originalPoint. With 20 original and 23 now, a step of -5 becomes
        // -3 and the pool gets 3 back.
        amount = std::max(step, line->originalPoint - line->afterPoint);
    }
    // At the limit or back at the original value there is nothing to move, so neither the redraw
    // nor the sound is repeated.
    if (amount == 0) return;
    line->afterPoint += amount;
    _skillRecord->afterSkillPoint -= amount;
    // Only adding points may sound; taking them back onto a level's threshold stays silent.
    RefreshLine(amount > 0);
}

// Picks one of three messages and shifts it by 21 for the form with the point mark. A line with 12
// original and 15 now uses 62331 with both values, or 62352 with the mark. isMax is tested first,
// so a full line shows 100 whatever its points are.
MaybeText Setting::GetPointText(const SkillKindRecord& record, bool pointMark) {
    const int form = pointMark ? kPointMarkOffset : 0;
    if (record.isMax) return Compose(kPointTexts + 2 + form, {kFullPoints});
    if (record.afterPoint == record.originalPoint) return Compose(kPointTexts + form, {record.originalPoint});
    return Compose(kPointTexts + 1 + form, {record.originalPoint, record.afterPoint},
                   SkillDivideUpCommon::afterPointColor);
}

// The arrows follow the bounds of AddDivideUpPoint for a single point: back needs something added
// above originalPoint, forward needs a point in the pool and room below the limit.
void Setting::UpdateButtons() {
    const SkillKindRecord* line = Line(_selectTabIndex);
    if (!line) return;
    const int limit = SkillUtility::GetLimitSkillPoint(_targetPlayerIndex);
    if (_arrowBackBtn) _arrowBackBtn->SetEnable(line->afterPoint > line->originalPoint, _colorChanger.get());
    if (_arrowForwardBtn)
        _arrowForwardBtn->SetEnable(_skillRecord->afterSkillPoint >= 1 && line->afterPoint < limit,
                                    _colorChanger.get());
    // Tested on the pool before the edit, not on what is left. With 5 points all handed out,
    // forward goes dark but decide stays usable, so that the edit can be confirmed.
    if (_decideBtn) _decideBtn->SetEnable(_skillRecord->beforeSkillPoint > 0, _colorChanger.get());
}

// Fills the level table. Rows count from 0 and levels from 1, so row 0 is level 1. With a stored
// level of 3 and an edited level of 5, rows 0 to 2 are white, rows 3 and 4 have the colour for
// added levels and the rest the colour for levels not reached.
void Setting::SetSkillList(int partyOrder, int line) {
    const SkillKindRecord* record = Line(line);
    if (!_childTag || !record) return;
    // The name texts and the spell test want the unit id, while the level and point lookups take
    // the party order; the two must not be swapped.
    const int unit = GUIUtility::GetUnitIDByOrder(partyOrder);
    const int edited = SkillDivideUpCommon::GetSkillLevel(partyOrder, *record);
    const int stored = SkillUtility::GetGetSkillLevel(partyOrder, line);
    // Applies to unit 0 on two skills only, and only once the spell is marked as learnt in the
    // user data.
    const bool storm = unit == 0 && (record->skillId == SKILL_ID_SWORD || record->skillId == SKILL_ID_BRAVE) &&
                       kx_main::SaveData().UserData.IsLearningSpell(unit, player_grow::kStormslushMask);
    PrefabChildTag* names = ItemAt(_childTag->prefabChildList, PrefabChild_LabelSet_Name);
    PrefabChildTag* numbers = ItemAt(_childTag->prefabChildList, PrefabChild_LabelSet_Num);
    PrefabChildTag* points = ItemAt(_childTag->prefabChildList, PrefabChild_LabelSet_Point);
    for (int row = 0; row < SKILL_LIST_ITEM_NUM; ++row) {
        const Color color = row < stored ? engine::kWhite : row < edited ? kAddedColor : kAboveColor;
        // Only the last row can be special, and only while the line is below the top level. Its
        // name is then white although the level is not reached, while its number and points keep
        // the normal colour.
        const bool special = storm && row == SKILL_LIST_ITEM_NUM - 1 && edited < SkillUtility::SkillGetLevel;
        // A level that the line does not have shows neither its number nor points, so that the table numbers only
        // the levels the line can reach.
        const int need = SkillUtility::GetNeedSkillPoint(partyOrder, record->skillId, row);
        if (engine::UILabel* label = points ? ItemAt(points->textList, row) : nullptr) {
            label->set_text(need < 0 ? u"" : engine::ToUtf16(std::to_string(need)));
            label->color = color;
        }
        if (engine::UILabel* label = numbers ? ItemAt(numbers->textList, row) : nullptr) {
            label->set_text(need < 0 ? u"" : engine::ToUtf16(std::to_string(row + 1)));
            label->color = color;
        }
        if (engine::UILabel* label = names ? ItemAt(names->textList, row) : nullptr) {
            // The name is requested even for a row whose need is negative, unlike the number and
            // the points, which are blanked there.
            label->set_text(MsgUtility::GetSkillTypeNameForDivideUpList(unit, line, row + 1, special).value_or(u""));
            label->color = special ? engine::kWhite : color;
        }
    }
}

// Chooses the hint, its highlight and its sound from the edited points. With thresholds of 3, 7
// and 12, a line at 7 has just reached level 2 and is highlighted, while a line at 9 shows that 3
// more are needed.
void Setting::SetSkillKindForNextText(int line, bool sound) {
    const SkillKindRecord* record = Line(line);
    engine::UILabel* label = Label(Text_LavelEx);
    if (!record || !label) return;
    const int edited = SkillDivideUpCommon::GetSkillLevel(_targetPlayerIndex, *record);
    bool highlight = false;
    std::u16string text;
    if (edited >= SkillUtility::SkillGetLevel) {
        text = Compose(kAllLevels, {});
        highlight = true;
    } else {
        // The lookup counts levels from 0, so edited - 1 is the threshold of the level held and
        // edited that of the next. At level 0 there is none to look up; -1 stands in and cannot
        // equal a point count, so an untouched line shows what it lacks.
        const int currentNeed =
            edited > 0 ? SkillUtility::GetNeedSkillPoint(_targetPlayerIndex, record->skillId, edited - 1) : -1;
        const int nextNeed = SkillUtility::GetNeedSkillPoint(_targetPlayerIndex, record->skillId, edited);
        if (record->afterPoint == currentNeed) {
            text = Compose(kLevelReached, {});
            highlight = true;
        } else {
            text = Compose(kNextLevelMissing, {nextNeed - record->afterPoint});
        }
    }
    // Comes before the limit test on purpose: points that reach a level and the limit together
    // still sound, though the text then names the limit and the highlight is dropped.
    if (highlight && sound) SystemSeCall::Play(SystemSeCall::SY_SKILL_OK);
    // Overrides whichever text was chosen above, since no more points can be added whatever the
    // next level would need.
    if (record->afterPoint >= SkillUtility::GetLimitSkillPoint(_targetPlayerIndex)) {
        text = Compose(kAtLimit, {});
        highlight = false;
    }
    label->set_text(text);
    // No test of _childTag is needed here, because Label returned a label and does so only when
    // the tag exists.
    if (engine::UITweener* tween = ItemAt(_childTag->tweenList, Tween_Scale_MassageWindow)) tween->Play(highlight);
    if (engine::UISprite* frame = ItemAt(_childTag->spriteList, Sprite_WindowEx))
        frame->spriteName = std::string(highlight ? kFrameGreen : kFrame);
}

// Names depend on the party order but points on the current record, so both must belong to the
// same member when this is called.
void Setting::SetTabLabel(int partyOrder) {
    if (!_tabCtrl || !_skillRecord) return;
    for (int line = 0; line < Tabs::TAB_NUM; ++line) {
        _tabCtrl->SetSkillNameText(line, MsgUtility::GetEasySkillKindName(partyOrder, line));
        if (const SkillKindRecord* record = Line(line))
            _tabCtrl->SetSkillKindPointText(line, GetPointText(*record, false));
    }
}

// The window of the five lines.

void StrategySkillDivideUpWindow::Describe(engine::Class<StrategySkillDivideUpWindow>& c) {
    c.Base<GUIDelayWindow>();
    // The same string is given to the item panel in Init as the method for a double tap.
    c.Operation("OnTwiceTapListItem", &StrategySkillDivideUpWindow::OnTwiceTapListItem);
}

// The base runs first, as windowInstance is dereferenced straight after it. Objects are then found
// by name, with the rows counted from 1: index 0 is "skill_list_01". The end button starts hidden,
// and the setting component is added if the layout has none.
void StrategySkillDivideUpWindow::PostCreate() {
    GUIDelayWindow::PostCreate();
    engine::Object& root = *windowInstance;
    _skillListWindowObj = root.Find("ItemWindow");
    _descriptionWindowObj = root.Find("Panel_Description");
    _settingWindowObj = root.FindInTree("IncreaseAndDecrease");
    _endBtnObj = root.Find("Skill_End_Btn");
    _win01Obj = root.Find("Skill(Clone)/win_01");
    for (int i = 0; i < kSkillLineCount; ++i)
        _skillListObj[static_cast<size_t>(i)] = root.Find(fmt::format("skill_list_0{}", i + 1));
    if (_endBtnObj) _endBtnObj->set_active(false);
    _settingWindow = _settingWindowObj ? _settingWindowObj->Get<StrategySkillDivideUpSettingWindow>() : nullptr;
    if (_settingWindowObj && !_settingWindow)
        _settingWindow = _settingWindowObj->Add<StrategySkillDivideUpSettingWindow>();
}

// Drops the links before the base tears the window down, so that calls arriving later stop at
// their null tests.
void StrategySkillDivideUpWindow::OnDestroyInner() {
    _settingWindow = nullptr;
    _areaItemPanel = nullptr;
    _descTag = nullptr;
    GUIDelayWindow::OnDestroyInner();
}

// Null while the target index has no entry in _skillRecords; the callers then leave the window as
// it is.
SkillRecord* StrategySkillDivideUpWindow::Record() const {
    return engine::HasIndex(_skillRecords, _targetPlayerIndex) ? &_skillRecords[static_cast<size_t>(_targetPlayerIndex)]
                                                               : nullptr;
}

// Fills the list, connects the item panel and selects the first row, then prepares the setting
// window. The order matters: _descTag comes from the panel, so the description window and the
// divide-up button's text can only be handled after it. Without the window's tag only the first
// call is made, and that one does nothing either.
void StrategySkillDivideUpWindow::Init() {
    SetSkillInfomation();
    if (!windowPrefabTag) return;
    _areaItemPanel = ItemAt(windowPrefabTag->areaItemPanelList, AreaItemPanel);
    if (_areaItemPanel) {
        _areaItemPanel->twiceTapScriptWithMethodToInvoke = this;
        _areaItemPanel->twiceTapMethodToInvoke = "OnTwiceTapListItem";
        _descTag = _areaItemPanel->descriptionTag;
    }
    if (_descTag) {
        if (engine::Object* endBtn = ItemAt(_descTag->otherGameObjectList, OtherGameObj_EndBtn))
            endBtn->set_active(true);
    }
    MoveDescriptionWindow(true);
    if (_areaItemPanel) {
        _areaItemPanel->ClearTouchInfo();
        // Switched on here because set_SelectBtnIndex returns early when the panel's index is
        // already 0 and would then leave the row unlit.
        if (const Link<UIRadioButton> row = _areaItemPanel->GetRadioButtonInList(0)) row->set_Value(true);
    }
    set_SelectBtnIndex(0);
    if (SkillRecord* record = Record(); record && _settingWindow) {
        // Must come before InitObject, which draws the tab names and points from this record.
        _settingWindow->SetSkillRecord(*record);
        _settingWindow->_skillDivideUpWindow = this;
        _settingWindow->InitObject(*_settingWindowObj);
        _settingWindow->set_TargetPlayerIndex(_targetPlayerIndex);
        // The tab control exists only once InitObject has run and found its objects, so the owner
        // and the flick area are set last.
        if (_settingWindow->_tabCtrl) {
            _settingWindow->_tabCtrl->owner = this;
            _settingWindow->SetFlickArea(windowInstance->GetInTree<FlickArea>().get());
        }
    }
    SetDivideUpBtnText(DivideUpBtnLabel, kDivideUpButtonMessage);
}

// Shows originalPoint, so points being handed out in the setting window do not appear in the row.
// A full line shows 100.
MaybeText StrategySkillDivideUpWindow::GetSkillPointValueText(const SkillKindRecord& record) {
    return record.isMax ? Compose(kFullMessage, {kFullPoints}) : Compose(kPointsMessage, {record.originalPoint});
}

// Rows that the layout lacks are skipped, but the record's entries are indexed directly, so it
// must hold at least kSkillLineCount of them. The pool shown is the one after the edits.
void StrategySkillDivideUpWindow::SetSkillInfomation() {
    SkillRecord* record = Record();
    if (!windowPrefabTag || !record) return;
    for (int line = 0; line < kSkillLineCount; ++line) {
        ListItemTag* row = ItemAt(windowPrefabTag->listItemTagList, line);
        if (!row) continue;
        const SkillKindRecord& kind = record->records[static_cast<size_t>(line)];
        if (engine::UISprite* icon = ItemAt(row->spriteList, Icon))
            icon->spriteName = std::string(SkillUtility::GetIconName(kind.skillId));
        if (engine::UILabel* name = ItemAt(row->textList, Name))
            name->set_text(MsgUtility::GetSkillKindName(_targetPlayerIndex, line).value_or(u""));
        if (engine::UILabel* points = ItemAt(row->textList, StarPoint))
            points->set_text(GetSkillPointValueText(kind).value_or(u""));
    }
    SetPlayerName(GUIUtility::GetNameByOrder(_targetPlayerIndex));
    SetSkillPointInfo(record->afterSkillPoint);
}

void StrategySkillDivideUpWindow::SetPlayerName(MaybeTextView name) {
    if (engine::UILabel* label = windowPrefabTag ? ItemAt(windowPrefabTag->textList, Text_NameLabel) : nullptr)
        label->set_text(name.value_or(u""));
}

void StrategySkillDivideUpWindow::SetSkillPointInfo(int points) {
    if (engine::UILabel* label = windowPrefabTag ? ItemAt(windowPrefabTag->textList, Text_PointLabel) : nullptr)
        label->set_text(engine::ToUtf16(std::to_string(points)));
}

// Refills the list on every opening, so that it reflects changes made to the record while it was
// hidden.
void StrategySkillDivideUpWindow::MoveWindow(bool sw) {
    GUIDelayWindow::MoveWindow(sw);
    if (sw) SetSkillInfomation();
}

void StrategySkillDivideUpWindow::MoveWindowAndDestroy() { GUIDelayWindow::MoveWindowAndDestroy(); }

int StrategySkillDivideUpWindow::SelectBtnIndex() const {
    return _areaItemPanel ? _areaItemPanel->selectButtonIndex : INVALID_SELECT_BTN_INDEX;
}

// Ignores the row already selected; ResetSelectBtnDisp has to be called directly to redraw that
// one.
void StrategySkillDivideUpWindow::set_SelectBtnIndex(int row) {
    if (!_areaItemPanel || _areaItemPanel->selectButtonIndex == row) return;
    _areaItemPanel->selectButtonIndex = row;
    ResetSelectBtnDisp();
}

// Makes the rows match the stored index. A real row is switched on and selected;
// INVALID_SELECT_BTN_INDEX switches the rows off and clears the panel's current touch button.
void StrategySkillDivideUpWindow::ResetSelectBtnDisp() {
    if (!_areaItemPanel) return;
    const int row = _areaItemPanel->selectButtonIndex;
    if (row != INVALID_SELECT_BTN_INDEX) {
        if (const Link<UIRadioButton> button = _areaItemPanel->GetRadioButtonInList(row)) button->set_Value(true);
        _areaItemPanel->SetSelectButton(row, true, true);
        return;
    }
    for (const Link<UIRadioButton>& button : _areaItemPanel->listItems)
        if (button) button->set_Value(false);
    _areaItemPanel->ResetNowTouchButtonFromOutside();
}

void StrategySkillDivideUpWindow::DisableRadioButton() {
    if (!_areaItemPanel) return;
    // Kept before the rows are switched off, so that ResetDisableRadioButton can light the same
    // row again. The two calls belong together.
    _disableRadioButtonInEnd = _areaItemPanel->selectButtonIndex;
    for (const Link<UIRadioButton>& button : _areaItemPanel->listItems)
        if (button) button->set_Value(false);
}

void StrategySkillDivideUpWindow::ResetDisableRadioButton() {
    if (!_areaItemPanel) return;
    if (const Link<UIRadioButton> button = _areaItemPanel->GetRadioButtonInList(_disableRadioButtonInEnd))
        button->set_Value(true);
}

void StrategySkillDivideUpWindow::SetUIAreaItemSelectEnable(bool enable) {
    if (_areaItemPanel) _areaItemPanel->ListSelectEnable(enable);
}

// Stops or resumes the colour tweens of the selected row and of the divide-up button. A tween
// disabled halfway would leave the row in an in-between colour, so stopping also sets its "on"
// colour; resuming only enables the tweens again.
void StrategySkillDivideUpWindow::SetBlinking(bool running) {
    if (!_areaItemPanel) return;
    if (const Link<UIRadioButton> row = _areaItemPanel->GetRadioButtonInList(_areaItemPanel->selectButtonIndex)) {
        if (!running) _areaItemPanel->SetTrueColor(_areaItemPanel->selectButtonIndex);
        if (row->targetTweenColor) {
            row->targetTweenColor->set_enabled(running);
            // Held at the row's "on" look.
            if (!running && row->target) row->SetColor(row->trueColor.to);
        }
    }
    if (_descTag && engine::HasIndex(_descTag->setInvokeList, Invoke_DivideUpBtn))
        if (UIButtonInvoke* button = _descTag->setInvokeList[Invoke_DivideUpBtn].get())
            for (const Link<engine::TweenColor>& tween : button->object().GetAllInTree<engine::TweenColor>())
                if (tween) tween->set_enabled(running);
}

void StrategySkillDivideUpWindow::PauseAnim() { SetBlinking(false); }

void StrategySkillDivideUpWindow::RestartAnim() { SetBlinking(true); }

void StrategySkillDivideUpWindow::MoveDescriptionTween(bool show) {
    // Sampling sets the end or start state at once, with no movement to wait for. Only the first
    // tween of the description tag is used.
    if (_descTag && !_descTag->tweenList.empty())
        if (engine::UITweener* tween = _descTag->tweenList.front().get()) tween->Sample(show ? 1.0f : 0.0f);
}

void StrategySkillDivideUpWindow::MoveDescriptionWindow(bool show) { MoveDescriptionTween(show); }

// Puts the message window's answers at the position of the "AnswersPlace" object. It needs a
// created window, that object and a message window; otherwise the place of the answers is left
// unchanged.
void StrategySkillDivideUpWindow::PlaceAnswersOverButtons() const {
    if (!IsCreateWindow || !windowInstance) return;
    const auto place = windowInstance->FindInTree("AnswersPlace");
    const auto manager = MessageWindowManager::Instance();
    const auto window = manager ? manager->WindowControl() : nullptr;
    if (place && window) window->SetSelectorPlace(place->position());
}

// A double tap runs whatever SetDivideUpBtnInvoke has bound to the divide-up button, so the two
// cannot drift apart.
void StrategySkillDivideUpWindow::OnTwiceTapListItem() {
    if (_descTag && engine::HasIndex(_descTag->setInvokeList, Invoke_DivideUpBtn))
        if (UIButtonInvoke* button = _descTag->setInvokeList[Invoke_DivideUpBtn].get()) button->PlayInvoke();
}

// Has an effect only after Init has taken the description tag from the item panel.
void StrategySkillDivideUpWindow::SetDivideUpBtnInvoke(engine::Component* target, std::string_view method) {
    if (_descTag)
        UIButtonInvoke::SetInvokeParameter(ItemAt(_descTag->setInvokeList, Invoke_DivideUpBtn), target, method, 0.0f);
}

// Passes through to the setting window, whose own tag must exist too, so it belongs after Init.
void StrategySkillDivideUpWindow::SetDecideBtnInvoke(engine::Object* target, std::string_view method) {
    if (_settingWindow) _settingWindow->SetDecideBtnInvoke(AnyComponent(target), method);
}

// Uses the window's own tag, not the description tag, and so does not depend on the item panel.
void StrategySkillDivideUpWindow::SetSkillEndBtnInvoke(engine::Component* target, std::string_view method) {
    if (windowPrefabTag)
        UIButtonInvoke::SetInvokeParameter(ItemAt(windowPrefabTag->setInvokeList, Invoke_SkillEndBtn), target, method,
                                           0.0f);
}

void StrategySkillDivideUpWindow::SetDivideUpBtnText(int labelIndex, int msgId) {
    if (_descTag)
        if (engine::UILabel* label = ItemAt(_descTag->textList, labelIndex))
            label->set_text(MessageManager::GetCommonMsgBody(msgId).value_or(u""));
}

void StrategySkillDivideUpWindow::SetMoveEndPositionForBattleUI() {
    if (!windowPrefabTag) return;
    // Copies the local position of a marker from the layout; if the object or the marker is
    // absent, nothing moves. Local positions are relative to the parent, so the object lands on
    // its marker only when both parents share the same frame.
    const auto move = [&](engine::Object* obj, int position) {
        if (const engine::Object* place = ItemAt(windowPrefabTag->positionList, position); obj && place)
            obj->set_localPosition(place->localPosition());
    };
    move(_skillListWindowObj.get(), Position_ItemWindow);
    move(_win01Obj.get(), Position_win_01);
}

}  // namespace kx
