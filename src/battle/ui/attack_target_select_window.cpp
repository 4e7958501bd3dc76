/*
 * Fills and drives the buttons by which a monster group, or one monster in it, is picked as
 * target, and places the marker of faces over a chosen monster. The caller sets the range first,
 * then the groups, then the command, and resets last, since each step reads what the earlier ones
 * stored. A press or a page move refreshes the button's name and count, then passes the target to
 * the enemy select manager, while a second tap starts the decision. The marker keeps one flag per
 * party order; laying out the faces and following the monster each frame both work from those
 * flags.
 */
#include "battle/ui/attack_target_select_window.hpp"

#include <fmt/format.h>

#include "app/input/flick_area.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

constexpr int kNameMessage = 62110;        // the target line, string tag 0
constexpr int kGroupNameMessage = 62111;   // + 2g: group g's name, string tag g
constexpr int kGroupCountMessage = 62112;  // + 2g: group g's count, value tag g
// The small faces are 44 units high, and stand clear over the monster's head: its measured height is the body's,
// which a crest or an ear may pass.
constexpr float kFaceHalfHeight = 22.0f, kOverHead = 12.0f;
// The room left between a group's name and the faces under it.
constexpr float kUnderName = 4.0f;
constexpr std::string_view kAttackIcon = "_iconMagic_attack";

// Button numbers run from 0 to 3 and group ids from MONSTERS1, which is 2, so button 3 stands for
// group id 5.
int GroupId(int groupNo) { return groupNo + static_cast<int>(GROUP_ID::MONSTERS1); }

/// The group buttons' panel; null while the window is not made, or when its template could not be read.
UIAreaItemPanelRadioButton* GroupPanel(const PrefabTag* tag) {
    return tag ? engine::EntryOr(tag->areaItemPanelList, AttackTargetSelectWindow::AreaItemPanel_Mine).get() : nullptr;
}

// A null object or one without a box collider is passed over, so callers need not check what the
// template lacked.
void SetCollider(engine::Object* object, bool enable) {
    if (!object) return;
    if (const Link<engine::BoxCollider> box = object->Get<engine::BoxCollider>()) box->set_enabled(enable);
}

void Show(engine::Object* object, bool show) {
    if (object) object->set_active(show);
}

}  // namespace

void AttackTargetSelectWindow::Describe(engine::Class<AttackTargetSelectWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("WhenPressTrueGroupButton", &AttackTargetSelectWindow::WhenPressTrueGroupButton);
    c.Operation("WhenClickGroupButton", &AttackTargetSelectWindow::WhenClickGroupButton);
    // After a page move of group 1 to 4, by name.
    static constexpr const char* kMoves[] = {"WhenMoveBack01",    "WhenMoveForward01", "WhenMoveBack02",
                                             "WhenMoveForward02", "WhenMoveBack03",    "WhenMoveForward03",
                                             "WhenMoveBack04",    "WhenMoveForward04"};
    // Even entries are back moves and odd ones forward moves of the same group: entry 5,
    // WhenMoveForward03, gives 5 / 2 = group number 2. Both directions share one body because the
    // list is asked for its page after it has moved.
    for (int i = 0; i < 8; ++i) {
        const int groupNo = i / 2;
        c.Operation(kMoves[i], [groupNo](AttackTargetSelectWindow& window) {
            window.ChangePage(groupNo, window.CurrentPanel(groupNo), window.CurrentPage(groupNo));
        });
    }
}

void AttackTargetSelectWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    _groupInfo = {};
    _btnPosY = {};
    _targetRange = TARGET_RANGE::ONE;
}

// Looks up each group's objects by their numbered names, group number 0 being "btn_mons01" and
// "LR_button01". A part that is not found stays null, and the other methods check for that before
// using it.
void AttackTargetSelectWindow::PostCreate() {
    if (!windowInstance) return;
    for (int g = 0; g < kGroups; ++g) {
        const std::string digits = fmt::format("{:02}", g + 1);
        OneGroupInfo& info = _groupInfo[static_cast<size_t>(g)];
        info.btnRootObject = windowInstance->FindInTree("btn_mons" + digits);
        // The search takes in inactive objects, because a group's button may be hidden when the
        // window is made.
        info.circularListManager =
            info.btnRootObject ? info.btnRootObject->GetInTree<UxCircularListManager>(engine::Search::InactiveToo)
                               : nullptr;
        info.btnLRObject = windowInstance->FindInTree("LR_button" + digits);
        // The heights are recorded before Reset moves anything; they are the fixed rows into which
        // the shown buttons are packed later.
        _btnPosY[static_cast<size_t>(g)] = info.btnRootObject ? info.btnRootObject->localPosition().y : 0.0f;
        InitCircularList(g);
    }
    // Flicks stay off until MoveWindow(true) turns them on, so pages cannot be flicked on a window
    // that has not come in.
    SetFlickAreaEnable(false);
    if (UIAreaItemPanelRadioButton* const panel = GroupPanel(windowPrefabTag.get())) {
        // The panel calls back by method name, so the two strings set below must stay equal to the
        // names registered in Describe. The first names the handler that makes a group the target,
        // the second the one that decides.
        panel->tapDecideAction = AreaItemTAPACTIVE::ONCE;
        panel->onOutAreaTouchDeactiveOnOnceMode = false;
        panel->activeScriptWithMethodToInvoke = Link<engine::Component>(this, lifeline());
        panel->activeMethodToInvoke = "WhenPressTrueGroupButton";
        panel->twiceTapScriptWithMethodToInvoke = Link<engine::Component>(this, lifeline());
        panel->twiceTapMethodToInvoke = "WhenClickGroupButton";
    }
}

void AttackTargetSelectWindow::InitCircularList(int groupNo) {
    // The moves of groups 1 to 4 each report their own group.
    const auto changed = [this, groupNo](int, int, int physical, int logical) {
        // The list reports the physical panel that came into view and the logical page it now
        // stands for; the direction makes no difference here, so one callback serves both moves.
        ChangePage(groupNo, physical, logical);
    };
    SetCircularListDelegate(groupNo, changed, changed);
}

void AttackTargetSelectWindow::SetCircularListDelegate(int groupNo, WhenChangePage back, WhenChangePage forward) {
    if (!engine::HasIndex(_groupInfo, groupNo)) return;
    UxCircularListManager* const list = _groupInfo[static_cast<size_t>(groupNo)].circularListManager;
    if (!list) return;
    list->SetDelegateWhenMoveBack(std::move(back));
    list->SetDelegateWhenMoveForward(std::move(forward));
}

// Lists that are not active in the scene are skipped, so their flick areas keep their former
// state. The groups must therefore be shown before the window slides in for their flicks to be
// turned on.
void AttackTargetSelectWindow::SetFlickAreaEnable(bool enable) {
    for (const OneGroupInfo& info : _groupInfo) {
        UxCircularListManager* const list = info.circularListManager;
        if (!list || !list->object().activeInScene()) continue;
        if (const Link<FlickArea> flick = list->object().Get<FlickArea>()) flick->SetFlickCollider(enable);
    }
}

void AttackTargetSelectWindow::MoveWindow(bool sw) {
    // A window whose template could not be read (which was reported) has nothing to slide.
    if (windowPrefabTag) GUIDelayWindow::MoveWindow(sw);
    SetFlickAreaEnable(sw);
}

// ---- Filling ----

void AttackTargetSelectWindow::Clear() {
    // Hides buttons and arrows but leaves each group's num as it was; SetTargetGroup is what
    // replaces the count.
    for (const OneGroupInfo& info : _groupInfo) {
        Show(info.btnRootObject, false);
        SetCollider(info.btnRootObject, false);
        Show(info.btnLRObject, false);
    }
}

// The range must be set beforehand, because the name written at the end depends on it. The button
// is shown only for a count of at least 1, and nothing here hides one, so Clear comes first when
// the groups are filled anew.
void AttackTargetSelectWindow::SetTargetGroup(int groupNo, std::u16string_view /*text*/, int num) {
    if (!engine::HasIndex(_groupInfo, groupNo)) return;
    OneGroupInfo& info = _groupInfo[static_cast<size_t>(groupNo)];
    // Stored before the early return, so that a count of 0 replaces the old one; the arrows, the
    // letter after a name and the reset of other groups all read it.
    info.num = num;
    if (num < 1) return;
    Show(info.btnRootObject, true);
    SetCollider(info.btnRootObject, true);
    if (UxCircularListManager* const list = info.circularListManager) {
        // One logical page per monster, turned over the list's few physical panels. The page
        // manager and the first panel are then restarted, so the list does not stay on a page left
        // from the last use.
        list->SetLogicalPageNum(num);
        list->ResetPageManager();
        list->RestartInitialPanel();
        for (int page = 0; page < list->totalPysicalPanelCount(); ++page)
            if (const Link<UxCircularPage> panel = list->GetCircularPage(page)) panel->tweenImmediate = true;
    }
    // After the restart, panel 0 stands for the first monster, so only that one needs its text
    // now; later pages get theirs as they arrive in ChangePage.
    SetGroupName(groupNo, 0, 0);
}

// With a range of one, this names the monster at the given index; with any other range it names
// the group, and the index is not used.
std::u16string AttackTargetSelectWindow::GetGroupName(int groupNo, int indexInGroup) const {
    const int group = GroupId(groupNo);
    if (_targetRange == TARGET_RANGE::ONE) {
        // The index counts pages from 0 and is not the monster's own id in the group, so it is
        // translated first.
        const int16_t slot = BattleUtility::GetNthGroupListId(group, indexInGroup);
        // A letter is asked for only when the group was filled with more than one monster, where
        // the bare name would not tell them apart.
        const bool letter = engine::HasIndex(_groupInfo, groupNo) && _groupInfo[static_cast<size_t>(groupNo)].num > 1;
        return BattleMenuProcess::GetMonsterName(group, slot, letter);
    }
    return BattleMenuProcess::GetMonsterGroupName(group, false);
}

int AttackTargetSelectWindow::GetGroupAliveNum(int groupNo) {
    return BattleMenuProcess::GetMonsterGroupAliveNum(GroupId(groupNo));
}

// `page` is the physical panel whose labels are written, while `indexInGroup` is the logical page
// whose monster is named. The two differ as soon as the list reuses a panel, so they must not be
// swapped.
void AttackTargetSelectWindow::SetGroupName(int groupNo, int page, int indexInGroup) {
    if (!windowPrefabTag) return;
    std::u16string name = GetGroupName(groupNo, indexInGroup);
    if (lang_func::GetLanguageCode() == LANG_USA) message::CapSyori(name);
    const PrefabChildTag* const child =
        engine::EntryOr(windowPrefabTag->prefabChildList, Child_BtnMons01 + groupNo).get();
    if (!child) return;
    // Each panel owns two consecutive labels, so panel 1 starts at 2, with its name at index 2 and
    // its count at index 3.
    const int base = page * static_cast<int>(BtnMonsLabel::Max);
    if (engine::UILabel* const label =
            engine::EntryOr(child->textList, base + static_cast<int>(BtnMonsLabel::Name)).get()) {
        // Message and tag go together: group number 2 uses message 62114 for the name and 62115
        // for the count, both reading tag 2. The wrong tag would show another group's value.
        SetTagString(label, groupNo, name, false);
        SetLabelText(label, kGroupNameMessage + 2 * groupNo);
    }
    if (engine::UILabel* const label =
            engine::EntryOr(child->textList, base + static_cast<int>(BtnMonsLabel::Point)).get()) {
        SetTagValue(label, groupNo, GetGroupAliveNum(groupNo), false);
        SetLabelText(label, kGroupCountMessage + 2 * groupNo);
    }
}

// Reads the page the list is on now, so after a page move it must run once the list has already
// turned.
void AttackTargetSelectWindow::SetTargetName(int groupNo) {
    if (!windowPrefabTag) return;
    engine::UILabel* const label = engine::EntryOr(windowPrefabTag->textList, Text_Label).get();
    if (!label) return;
    SetTagString(label, 0, GetGroupName(groupNo, CurrentPage(groupNo)), false);
    SetLabelText(label, kNameMessage);
}

// Shows what the member is about to do, then sets the arrows. Both the range and the group counts
// must be in place by then. A part missing from the template is skipped without stopping the rest.
void AttackTargetSelectWindow::SetBattleCommand(BattleCommand cmd, int actionId) {
    const PrefabChildTag* const panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Child_Win03).get() : nullptr;
    engine::UILabel* const label = panel ? engine::EntryOr(panel->textList, Text_NoItem).get() : nullptr;
    engine::UISprite* const icon = panel ? engine::EntryOr(panel->spriteList, Sprite_Icon).get() : nullptr;
    const ACTION_DATA* const action = btl_act::bactGetActionData(actionId);
    // An action without data counts as effect 0, so the icon lookup still gets a value.
    const int effect = action ? static_cast<int>(action->effectType) : 0;
    switch (cmd) {
        case BattleCommand::Attack:
            if (label) SetLabelText(label, BattleUtility::GetCommandString(BattleCommand::Attack));
            if (icon) icon->spriteName = kAttackIcon;
            break;
        case BattleCommand::Tools: {
            const Link<ListAndCharaSelectWindow> list = ListAndCharaSelectWindow::Instance();
            // The item comes from the list window rather than from `actionId`; without that window
            // item 0 is used.
            const int item = list ? list->GetUseTool() : 0;
            if (label) SetLabelText(label, MsgUtility::GetNameStringForItem(item));
            if (icon) GUIUtility::SetItemIconSprite(*icon, item);
            break;
        }
        case BattleCommand::Spell:
        case BattleCommand::Ability:
            if (label) SetLabelText(label, MsgUtility::GetActionName(actionId).value_or(std::u16string()));
            if (icon) icon->spriteName = MagicSpellUtility::GetIconName(effect);
            break;
        default: break;
    }
    // Arrows are only useful where there is a page to turn to, so a range of one shows them for
    // groups of two or more. The group ranges hide them, and any other range leaves them as they
    // stand.
    for (const OneGroupInfo& info : _groupInfo) {
        if (_targetRange == TARGET_RANGE::ONE) {
            Show(info.btnLRObject, info.num > 1);
        } else if (_targetRange == TARGET_RANGE::GROUP || _targetRange == TARGET_RANGE::GROUP_OMIT_SELF) {
            Show(info.btnLRObject, false);
        }
    }
}

void AttackTargetSelectWindow::Reset() {
    const int first = BattleUtility::GetShortestGroupId();
    // A smaller id means that there is no monster group to select; the buttons are still packed
    // below.
    if (first >= static_cast<int>(GROUP_ID::MONSTERS1)) {
        const int groupNo = first - static_cast<int>(GROUP_ID::MONSTERS1);
        SetSelectCursorIndex(groupNo, 0);
        if (UIAreaItemPanelRadioButton* const panel = GroupPanel(windowPrefabTag.get()))
            panel->SetSelectButton(groupNo, true, false);
    }
    // `shown` counts the visible buttons only, so gaps close up: with group numbers 0 and 2
    // visible, 0 takes the first recorded height and 2 the second. The heights come from the
    // record and not from the current positions, so repeated calls do not drift.
    int shown = 0;
    for (const OneGroupInfo& info : _groupInfo) {
        if (!info.btnRootObject || !info.btnRootObject->active()) continue;
        const float y = _btnPosY[static_cast<size_t>(shown++)];
        // The arrows move along with their button even while hidden, so they are in the right row
        // if shown later.
        for (engine::Object* object : {info.btnRootObject.get(), info.btnLRObject.get()}) {
            if (!object) continue;
            Vec3 at = object->localPosition();
            at.y = y;
            object->set_localPosition(at);
        }
    }
}

// ---- Touches ----

void AttackTargetSelectWindow::SetSelectCursorIndex(int groupNo, int indexInGroup) {
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    // The target changes only while a monster is being chosen. Once the decision has begun, late
    // presses and page moves are ignored here and cannot swap the target under it.
    if (!process || !process->IsProcessLive() || !process->IsChoosingMonster() || process->IsMonsterDeciding()) return;
    const Link<EnemySelectManager> manager = BattleGUIMenu::EnemySelectMngr();
    const TARGET_RANGE range = manager ? manager->GetTargetRange() : TARGET_RANGE::NONE;
    // A range of one gives both ids, a group range gives only the group and leaves the list id at
    // -1, and any other range passes -1 for both.
    int groupId = -1, groupListId = -1;
    if (range == TARGET_RANGE::ONE) {
        groupId = GroupId(groupNo);
        groupListId = BattleUtility::GetNthGroupListId(groupId, indexInGroup);
    } else if (range == TARGET_RANGE::GROUP || range == TARGET_RANGE::GROUP_OMIT_SELF) {
        groupId = GroupId(groupNo);
    }
    if (manager) manager->SetMonsterFromOutside(groupId, groupListId);
    SetTargetName(groupNo);
    if (UIAreaItemPanelRadioButton* const panel = GroupPanel(windowPrefabTag.get())) panel->Enable(groupNo);
}

void AttackTargetSelectWindow::WhenPressTrueGroupButton() {
    UIAreaItemPanelRadioButton* const panel = GroupPanel(windowPrefabTag.get());
    if (!panel) return;
    const int groupNo = panel->selectButtonIndex;
    if (!engine::HasIndex(_groupInfo, groupNo)) return;
    // The page is read once, before the other groups are reset, and serves both the name and the
    // target, so the button and the scene agree.
    const int page = CurrentPage(groupNo);
    SetGroupName(groupNo, CurrentPanel(groupNo), page);
    SetSelectCursorIndex(groupNo, page);
    // The groups that were not pressed go back to their first monster: its name is written on the
    // panel in view and the page manager is reset. Groups without monsters have nothing to
    // rewrite.
    for (int other = 0; other < kGroups; ++other) {
        const OneGroupInfo& info = _groupInfo[static_cast<size_t>(other)];
        if (other == groupNo || info.num <= 0) continue;
        SetGroupName(other, CurrentPanel(other), 0);
        if (info.circularListManager) info.circularListManager->ResetPageManager();
    }
}

// Passes no target, since the press before it has already handed one to the manager through
// SetSelectCursorIndex.
void AttackTargetSelectWindow::WhenClickGroupButton() {
    if (BattleMenuProcess* const process = BattleGUIMenu::Process()) process->StartMonsterDeciding();
}

// Makes the arriving panel visible, writes the name and count on it, and then aims at the monster
// it shows. A page move therefore also makes its group the target, even if another group was
// selected before.
void AttackTargetSelectWindow::ChangePage(int groupNo, int physical, int logical) {
    if (!engine::HasIndex(_groupInfo, groupNo)) return;
    if (UxCircularListManager* const list = _groupInfo[static_cast<size_t>(groupNo)].circularListManager)
        if (const Link<UxCircularPage> panel = list->GetCircularPage(physical)) panel->object().set_active(true);
    SetGroupName(groupNo, physical, logical);
    SetSelectCursorIndex(groupNo, logical);
}

// The group number is not checked here, so callers must pass 0 to 3. A negative index from the
// list is raised to 0, which keeps the label arithmetic in range.
int AttackTargetSelectWindow::CurrentPanel(int groupNo) const {
    const UxCircularListManager* const list = _groupInfo[static_cast<size_t>(groupNo)].circularListManager;
    return list ? std::max(list->currentPhysicalPanelIndex(), 0) : 0;
}

int AttackTargetSelectWindow::CurrentPage(int groupNo) const {
    const UxCircularListManager* const list = _groupInfo[static_cast<size_t>(groupNo)].circularListManager;
    return list ? std::max(list->currentPanelIndex(), 0) : 0;
}

// ---- The marker ----

void AttackHistory::Describe(engine::Class<AttackHistory>&) {}

void AttackHistory::OnCreate() {
    // The tag must be fetched before Init, which hides the faces through it.
    _prefabTag = object().Get<PrefabTag>();
    Init(-1, -1);
}

// Binds the marker to a monster with no faces shown; -1 and -1 bind it to none. It does not switch
// the object itself back on after Exit.
void AttackHistory::Init(int groupId, int groupListId) {
    _groupId = static_cast<GROUP_ID>(groupId);
    _groupListId = static_cast<int16_t>(groupListId);
    if (_prefabTag)
        for (const Link<engine::Object>& icon : _prefabTag->otherGameObjectList) Show(icon, false);
    _dispFlag = {};
}

void AttackHistory::Exit() {
    _groupId = GROUP_ID::NONE;
    _groupListId = -1;
    object().set_active(false);
}

// Repeated calls for the same party order do nothing. A new face lays out the whole row again,
// since it may have to stand between faces already shown.
void AttackHistory::StartDisp(int order) {
    if (!engine::HasIndex(_dispFlag, order) || _dispFlag[order]) return;
    _dispFlag[order] = true;
    SetIconsPos();
}

void AttackHistory::SetIconsPos() {
    // Once the monster is no longer a living target, the faces are hidden and the flags dropped
    // too; otherwise OnLateUpdate would go on trying to follow it.
    if (!BattleUtility::IsLivingTargetMonster(static_cast<int>(_groupId), _groupListId,
                                              static_cast<int>(TARGET_RANGE::ONE))) {
        if (_prefabTag)
            for (const Link<engine::Object>& icon : _prefabTag->otherGameObjectList) Show(icon, false);
        _dispFlag = {};
        return;
    }
    const bool placed = FollowMonster();
    // `order` picks the face and `slot` the place. With orders 0 and 2 flagged, they take
    // Position_01 and Position_02, leaving no gap for order 1.
    int slot = 0;
    for (int order = 0; order < kFaces; ++order) {
        if (!_dispFlag[static_cast<size_t>(order)]) continue;
        const Link<engine::Object> icon = GetIconObject(order);
        const engine::Object* const at =
            _prefabTag ? engine::EntryOr(_prefabTag->positionList, Position_01 + slot).get() : nullptr;
        ++slot;
        if (!icon) continue;
        // Until its monster can be measured the face waits unseen, rather than stand on the screen's middle.
        icon->set_active(placed);
        if (at) icon->set_localPosition(at->localPosition());
        // Every widget of a face gets the party order as its depth, so the faces layer in a fixed
        // way. Inactive widgets are included because the face may still be waiting unseen.
        for (const Link<engine::UIWidget>& widget : icon->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo))
            widget->depth = order;
    }
}

bool AttackHistory::FollowMonster() {
    const int group = static_cast<int>(_groupId);
    constexpr int kOne = static_cast<int>(TARGET_RANGE::ONE);
    if (!BattleUtility::IsLivingTargetMonster(group, _groupListId, kOne)) return false;
    // A monster without a model or a camera to measure it by has an empty rectangle on the origin.
    const Rect rect = BattleGUIMain::GetMonsterScreenRectForGUI(group, _groupListId, kOne);
    if (rect.width == 0.0f && rect.height == 0.0f) return false;
    // Across, the measure is already in the interface's column; up and down it is fitted to the screen's shape, as
    // the cursor's is, so that the faces stand on the monster's head as the camera shows it, whatever the shape.
    const Rect fitted = TouchInputEventBase::AdjustPos(rect, true);
    // Heights grow upward, so y plus height is the top of the head. With a head at 100 the faces'
    // centre is 100 + 12 + 22 = 134, and they reach from 112 to 156.
    const float head = fitted.y + fitted.height;
    float y = head + kOverHead + kFaceHalfHeight;
    // A monster that stands high, its head up among the names, has the faces under its group's name rather than over
    // it, as the cursor has.
    const Link<BattleMonsterName> names = BattleMonsterName::Get();
    if (const std::optional<Rect> frame =
            names && names->windowControl ? names->windowControl->FrameOf(group) : std::nullopt) {
        const engine::Object* const parent = object().parent();
        // The frame is in world units while the marker is placed relative to its parent, so its
        // edges are converted before they are compared. Without a parent the two are the same.
        const auto local = [&](float worldY) { return parent ? parent->ToLocal({0.0f, worldY, 0.0f}).y : worldY; };
        const float foot = local(frame->y);
        // Applies only when the faces would overlap the name's frame or the small room under it.
        // With the centre at 134 and a frame from 140 to 170, 156 passes 136 and 112 is below 170,
        // so the centre drops to 140 - 4 - 22 = 114 and the faces end at 136.
        if (y + kFaceHalfHeight > foot - kUnderName && y - kFaceHalfHeight < local(frame->yMax()))
            y = foot - kUnderName - kFaceHalfHeight;
    }
    // The horizontal centre comes from the unfitted rectangle and only the height from the fitted
    // one; the depth is kept.
    const Vec3 to(rect.center().x, y, object().localPosition().z);
    if (to != object().localPosition()) object().set_localPosition(to);
    return true;
}

void AttackHistory::OnLateUpdate() {
    // The marks of a round carried over are shown as the round's screen comes up, while the camera still swings back
    // from the round's last blow: they follow the monster as the camera shows it from frame to frame.
    if (std::ranges::none_of(_dispFlag, [](bool shown) { return shown; })) return;
    // While the monster cannot be measured the faces stay as they are, and the next frame tries
    // again.
    if (!FollowMonster()) return;
    // Reveals faces that SetIconsPos had to leave hidden because the monster could not be measured
    // at that time.
    for (int order = 0; order < kFaces; ++order)
        if (_dispFlag[static_cast<size_t>(order)]) Show(GetIconObject(order), true);
}

void AttackHistory::EndDisp(int order) {
    if (!engine::HasIndex(_dispFlag, order) || !_dispFlag[order]) return;
    // The flag is cleared along with hiding the face, or the next OnLateUpdate would show it
    // again.
    _dispFlag[order] = false;
    Show(GetIconObject(order), false);
}

// Party order is turned into a unit id, because the faces are stored by unit. The order is checked
// against the party's size before that lookup, and an order beyond it gives null.
Link<engine::Object> AttackHistory::GetIconObject(int order) const {
    if (order < 0 || order >= GUIUtility::GetCurrentPartyPlayerNum() || !_prefabTag) return nullptr;
    const int unit = GUIUtility::GetUnitIDByOrder(order);
    return engine::HasIndex(_prefabTag->otherGameObjectList, unit) ? _prefabTag->otherGameObjectList[unit] : nullptr;
}

}  // namespace kx
