/*
 * Runs a window built of sub-windows: a common one with the menu and answer buttons, a code entry,
 * a code display and a choice of save data. Describe registers the press handlers by name, and
 * Init binds buttons to those names and lists the save slots that exist. Texts, buttons and tweens
 * are found by their place in the prefab tags' lists. Codes and items are first gathered by the
 * Add methods, then drawn by the matching Set methods. Turning a page of the save choice calls
 * back into WhenChangeSelectSaveSlot, which loads and draws that slot.
 */
#include "online/communication_window.hpp"

#include "engine/ui/ui_draggable_panel.hpp"
#include "port/debug.hpp"
#include "save/field_save_info.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

// IsClosedWindowAll takes a tween at or below this factor as shut, so one resting at 0.005 counts
// as closed and one at 0.02 does not.
constexpr float kClosedFactor = 0.01f;

// Pairs the name a button is invoked by with the member function Describe registers under it.
struct Button {
    const char* method;
    void (CommunicationWindow::*press)();
};

// The names here have to match those Init binds, letter for letter: the link is made by text, so
// the compiler does not catch a difference.
constexpr Button kButtons[] = {
    {"PressInputDecide", &CommunicationWindow::PressInputDecide},
    {"PressCommonOK", &CommunicationWindow::PressCommonOK},
    {"PressCommonYes", &CommunicationWindow::PressCommonYes},
    {"PressCommonNo", &CommunicationWindow::PressCommonNo},
    {"PressCommonTopInput", &CommunicationWindow::PressCommonTopInput},
    {"PressCommonTopGet", &CommunicationWindow::PressCommonTopGet},
    {"PressCommonTopGameInfo", &CommunicationWindow::PressCommonTopGameInfo},
    {"PressCommonTopCloud", &CommunicationWindow::PressCommonTopCloud},
    {"PressCommonCloudSave", &CommunicationWindow::PressCommonCloudSave},
    {"PressCommonCloudLoad", &CommunicationWindow::PressCommonCloudLoad},
    {"PressSelectDecide", &CommunicationWindow::PressSelectDecide},
};

// The common sub-window's buttons, by their place in its invoke list.
constexpr std::pair<int, const char*> kCommonButtons[] = {
    {CommunicationWindow::Invoke_BtnOK, "PressCommonOK"},
    {CommunicationWindow::Invoke_BtnYes, "PressCommonYes"},
    {CommunicationWindow::Invoke_BtnNo, "PressCommonNo"},
    {CommunicationWindow::Invoke_BtnTopInput, "PressCommonTopInput"},
    {CommunicationWindow::Invoke_BtnTopGet, "PressCommonTopGet"},
    {CommunicationWindow::Invoke_BtnTopGameInfo, "PressCommonTopGameInfo"},
    {CommunicationWindow::Invoke_BtnTopCloud, "PressCommonTopCloud"},
    {CommunicationWindow::Invoke_BtnCloudSave, "PressCommonCloudSave"},
    {CommunicationWindow::Invoke_BtnCloudLoad, "PressCommonCloudLoad"},
};

// The code entry's: decide, then the four fields.
constexpr int kInvokeInputDecide = 0;
// Field n sits at place 1 + n, so the four fields take places 1 to 4, behind the decide button at
// 0.
constexpr int kInvokeInputBase1 = 1;
// A place in the save choice's own invoke list, so it does not clash with kInvokeInputDecide, also
// 0.
constexpr int kInvokeSelectDecide = 0;

}  // namespace

void CommunicationWindow::Describe(engine::Class<CommunicationWindow>& c) {
    c.Base<ShopDelayWindow>();
    for (const Button& button : kButtons) {
        // The member pointer is copied into the lambda, and the window it acts on comes with the
        // call.
        c.Operation(button.method, [press = button.press](CommunicationWindow& window) { (window.*press)(); });
    }
    // Registers PressInputBase0 to PressInputBase3. The operation receives only the window, so the
    // field's number is fixed in the lambda and told apart by name.
    for (int field = 0; field < 4; ++field) {
        c.Operation(fmt::format("PressInputBase{}", field),
                    [field](CommunicationWindow& w) { w.PressInputBase(field); });
    }
}

void CommunicationWindow::Init() {
    // The common sub-window has to exist, for it is used below without a test; the code entry and
    // the save choice may be absent.
    const auto common = GetTagCommonWindow();
    if (const auto cloud = engine::EntryOr(common->textList, Text_BtnTopCloud)) SetLabelText(cloud.get(), 65308);
    if (const auto input = GetTagCodeInputWindow()) {
        for (int field = 0; field < 4; ++field)
            Bind(*input, kInvokeInputBase1 + field, fmt::format("PressInputBase{}", field));
        Bind(*input, kInvokeInputDecide, "PressInputDecide");
    }
    for (const auto& [index, method] : kCommonButtons) Bind(*common, index, method);
    const auto select = GetTagSelectDataWindow();
    if (select) Bind(*select, kInvokeSelectDecide, "PressSelectDecide");
    const auto contents = GetTagContents();
    // The search includes inactive objects, so the panel is found even while its sub-window is
    // hidden.
    m_dispCodeDraggablePanel =
        contents ? contents->object().GetInTree<engine::UIDraggablePanel>(engine::Search::InactiveToo) : nullptr;
    // Cleared first so that a second Init does not list slots twice. The list turns a page into a
    // slot: with saves in slots 0 and 2 it holds {0, 2}, and page 1 stands for slot 2.
    m_listEnableSaveSlot.clear();
    for (int slot = 0; slot < 3; ++slot) {
        if (SaveDataAccessor::ForNormal::exist(eSaveCommonProcess{slot})) m_listEnableSaveSlot.push_back(slot);
    }
    // One page of the choice for each log that holds a game; turning a page tells which log is on show.
    m_saveDataCircularListManager =
        select ? select->object().GetInTree<UxCircularListManager>(engine::Search::InactiveToo) : nullptr;
    if (m_saveDataCircularListManager) {
        // Asked for only now that the slot list is filled. Both directions below share one
        // handler, since it is told the page arrived at and needs no direction.
        m_saveDataCircularListManager->SetLogicalPageNum(GetNumEnableSabeSlot());
        m_saveDataCircularListManager->SetDelegateWhenMoveForward(
            {this, &CommunicationWindow::WhenChangeSelectSaveSlot});
        m_saveDataCircularListManager->SetDelegateWhenMoveBack({this, &CommunicationWindow::WhenChangeSelectSaveSlot});
    }
    // Comes last, because it draws the first slot of the list and resets the manager found above.
    ResetSelectSaveDataIndex();
}

void CommunicationWindow::OnDestroyInner() {
    m_dispCodeDraggablePanel = nullptr;
    m_saveDataCircularListManager = nullptr;
    m_listDispCode.clear();
    m_listGetItem.clear();
    m_listEnableSaveSlot.clear();
    // The base's teardown runs after this class has let go of its own references and lists.
    ShopDelayWindow::OnDestroyInner();
}

// This getter and the three after it walk the prefab tags afresh on each call and give null once a
// parent is missing, so callers test only the final result.
Link<PrefabChildTag> CommunicationWindow::GetTagContents() const {
    const auto list = GetTagCodeDisplayWindow();
    return list ? engine::EntryOr(list->prefabChildList, Child_Contents) : nullptr;
}

Link<PrefabChildTag> CommunicationWindow::GetTagClipScroll() const {
    const auto contents = GetTagContents();
    return contents ? engine::EntryOr(contents->prefabChildList, Child_ClipScroll) : nullptr;
}

Link<PrefabChildTag> CommunicationWindow::GetTagSlideBar() const {
    const auto contents = GetTagContents();
    return contents ? engine::EntryOr(contents->prefabChildList, Child_SlideBar) : nullptr;
}

Link<PrefabChildTag> CommunicationWindow::GetTagItemList() const {
    const auto select = GetTagSelectDataWindow();
    return select ? engine::EntryOr(select->prefabChildList, Child_ItemList) : nullptr;
}

void CommunicationWindow::AddDispCode(DispCodeInfo info) {
    // An entry needs its three texts present, though they may be empty.
    // SetContentsCodeDisplayWindow relies on this when it dereferences them without a test.
    if (!info.campaignTitle || !info.campaignInfo || !info.campaignCode) return;
    // Entries past the limit are dropped silently, which keeps the rows drawn within the prefab's
    // places.
    if (GetNumDispCode() < DISP_CODE_MAX) m_listDispCode.push_back(std::move(info));
}

void CommunicationWindow::ClearContentsCodeDisplayWindow() {
    const auto rows = GetTagClipScroll();
    if (!rows) return;
    // Goes over the full DISP_CODE_MAX rows and not just the filled ones, so nothing stays behind
    // from a longer list shown earlier.
    for (int row = 0; row < DISP_CODE_MAX; ++row) {
        // A row's text is found by adding the row to its group's first index, so the enum has to
        // number each group without gaps: Text_Title01 + 2 is the third row's title.
        for (const int text : {Text_Label01 + row, Text_Title01 + row, Text_Ex01 + row}) {
            if (const auto label = engine::EntryOr(rows->textList, text)) label->set_text(std::string_view());
        }
        if (const auto button = engine::EntryOr(rows->setInvokeList, Invoke_Btn01 + row))
            button->object().set_active(false);
    }
}

void CommunicationWindow::SetContentsCodeDisplayWindow() {
    if (const auto bar = GetTagSlideBar()) bar->object().set_active(true);
    // Blanks and hides the rows first; the loop below then brings back only those that have a
    // code.
    ClearContentsCodeDisplayWindow();
    const auto rows = GetTagClipScroll();
    if (!rows) return;
    for (int row = 0; row < GetNumDispCode(); ++row) {
        const DispCodeInfo& info = m_listDispCode[row];
        const std::pair<int, const std::optional<std::string>*> texts[] = {{Text_Title01 + row, &info.campaignTitle},
                                                                           {Text_Ex01 + row, &info.campaignInfo},
                                                                           {Text_Label01 + row, &info.campaignCode}};
        for (const auto& [index, text] : texts) {
            // The first star goes through the pointer to the optional, the second to its text,
            // which AddDispCode has made sure is there.
            if (const auto label = engine::EntryOr(rows->textList, index)) label->set_text(**text);
        }
        if (const auto button = engine::EntryOr(rows->setInvokeList, Invoke_Btn01 + row))
            button->object().set_active(true);
    }
    // Done last, once the rows have their texts and visibility, so the panel is reset with the new
    // contents in place.
    if (m_dispCodeDraggablePanel) m_dispCodeDraggablePanel->ResetPosition();
}

void CommunicationWindow::AddGetItem(ItemInfo item) {
    // Items beyond GET_ITEM_MAX are ignored without a word to the caller.
    if (GetNumGetItem() < GET_ITEM_MAX) m_listGetItem.push_back(item);
}

void CommunicationWindow::ClearItemListSelectDataWindow() {
    const auto list = GetTagItemList();
    if (!list) return;
    for (int row = 0; row < GET_ITEM_MAX; ++row) {
        for (const int text : {Text_Name01 + row, Text_Value01 + row, Text_X01 + row}) {
            if (const auto label = engine::EntryOr(list->textList, text)) label->set_text(std::string_view());
        }
        // These objects are indexed by the bare row, while the texts above start from a base of
        // their own.
        if (const auto point = engine::EntryOr(list->otherGameObjectList, row)) point->set_active(false);
    }
}

// Draws the gathered items into the save choice. Tags are put on a label before its SetLabelText
// call, an order kept wherever this file sets both.
void CommunicationWindow::SetItemListSelectDataWindow() {
    ClearItemListSelectDataWindow();
    const auto select = GetTagSelectDataWindow();
    if (const auto message = select ? engine::EntryOr(select->textList, Text_SelectMessage) : nullptr)
        SetLabelText(message.get(), 65323);
    const auto list = GetTagItemList();
    if (list) {
        for (int row = 0; row < GetNumGetItem(); ++row) {
            if (const auto name = engine::EntryOr(list->textList, Text_Name01 + row)) {
                // The item's id is shifted by 10000 for the tag, so id 5 goes in as 10005.
                SetTagItem(name.get(), 0, m_listGetItem[row].id + 10000, false);
                SetLabelText(name.get(), 65360);
            }
            if (const auto value = engine::EntryOr(list->textList, Text_Value01 + row)) {
                SetTagValue(value.get(), 0, m_listGetItem[row].num, false);
                SetLabelText(value.get(), 65361);
            }
            if (const auto x = engine::EntryOr(list->textList, Text_X01 + row)) SetLabelText(x.get(), 60505);
            if (const auto point = engine::EntryOr(list->otherGameObjectList, row)) point->set_active(true);
        }
    }
    if (!select) return;
    const int count = GetNumGetItem();
    // A single item has no layout of its own; it is reached by playing SetItemNum10 backwards.
    if (count == 1) {
        if (const auto layout = engine::EntryOr(select->tweenSpecialPlayList, TweenSpecial_SetItemNum10))
            layout->PlayReverse();
    } else if (count >= 2) {
        // Two items play SetItemNum02 itself and three the entry after it, so the enum has to keep
        // these layouts in order of count. With no items the layout stays as it was.
        if (const auto layout = engine::EntryOr(select->tweenSpecialPlayList, TweenSpecial_SetItemNum02 + count - 2))
            layout->PlayForward();
    }
}

void CommunicationWindow::ResetSelectSaveDataIndex() {
    m_currentSaveSlotIndex = 0;
    m_currentPageIndex = 0;
    if (m_saveDataCircularListManager) {
        m_saveDataCircularListManager->ResetPageManager();
        m_saveDataCircularListManager->RestartInitialPanel();
    }
    // The first slot is drawn directly, without waiting for a page turn. With no saves nothing is
    // drawn, and GetCurrentSaveSlot gives -1.
    if (!m_listEnableSaveSlot.empty()) SetSaveDataInfo(m_listEnableSaveSlot.front(), 0);
}

// Shows the save of `slot` on one of two page objects. The page is blanked before the slot is
// checked or loaded, so a return of false leaves it empty and not showing the previous save. The
// save is loaded anew on each call.
bool CommunicationWindow::SetSaveDataInfo(int slot, int page) {
    const auto select = GetTagSelectDataWindow();
    // The page is held to 0 or 1, and the second page's tag has to follow Child_SaveData1
    // directly.
    const auto pageTag =
        select ? engine::EntryOr(select->prefabChildList, Child_SaveData1 + std::clamp(page, 0, 1)) : nullptr;
    const auto text = [&](int index) { return pageTag ? engine::EntryOr(pageTag->textList, index) : nullptr; };
    for (const int index : {Text_Name, Text_Time, Text_Place}) {
        if (const auto label = text(index)) label->set_text(std::string_view());
    }
    // The four members' faces wait outside the page, without levels.
    const auto faces = pageTag ? engine::EntryOr(pageTag->prefabChildList, 0) : nullptr;
    constexpr Vec3 kAway = {700.0f, -600.0f, 0.0f};
    for (int cid = 0; faces && cid < 4; ++cid) {
        if (const auto icon = engine::EntryOr(faces->otherGameObjectList, cid)) icon->set_localPosition(kAway);
        if (const auto level = engine::EntryOr(faces->textList, cid)) level->set_text(std::string_view());
    }
    // The range is tested before the slot is used for the lookup. The -1 that GetCurrentSaveSlot
    // gives for no slot ends here.
    if (slot < 0 || slot > 2 || !SaveDataAccessor::ForNormal::exist(eSaveCommonProcess{slot})) {
        UIDebug::Log("CommunicationWindow.SetSaveDataInfo():InvalidSaveSlot:", slot);
        return false;
    }
    // The save is loaded into an object of its own, which is freed on return.
    const auto root = std::make_unique<CKxSaveData>();
    if (!root->Load(eSaveCommonProcess{slot})) return false;
    if (const auto name = text(Text_Name)) {
        std::u16string hero = root->UserData.PlayerName().value_or(u"");
        if (root->FileAttr == 1) hero += u"\u2605";
        // Slots are counted from 1 on show: slot 0 appears as 1.
        SetTagValue(name.get(), 0, slot + 1, false);
        SetTagString(name.get(), 0, hero, false);
        SetLabelText(name.get(), 65331);
    }
    if (const auto time = text(Text_Time)) {
        SetTagString(time.get(), 1, MsgUtility::GetHourMinString(root->PlayTimeSec), false);
        SetLabelText(time.get(), 65332);
    }
    if (const auto place = text(Text_Place)) {
        SetTagString(place.get(), 2, FieldSaveInfo::GetSaveMapName(root->SaveMapNo), false);
        SetLabelText(place.get(), 65333);
    }
    std::array<int, kCharaCount> line;
    // Places that GetNowPartyLine does not write stay at -1, which ends the loop below.
    line.fill(-1);
    root->UserData.GetNowPartyLine(line);
    // Before the party first gathers (story flag 21 without 2), only the hero's face shows.
    const bool heroAlone = root->Scenario.GetBitFlag(21) && !root->Scenario.GetBitFlag(2);
    // Icons and levels are indexed by member, markers by place in the line. For a line of {2, 0,
    // -1, ...}, member 2's face moves to marker 0 and member 0's to marker 1, while 1 and 3 stay
    // outside the page.
    for (int place = 0; faces && place < kCharaCount; ++place) {
        const int cid = line[place];
        // Stops at the first place without one of the four members, so anyone behind a gap would
        // not be shown.
        if (cid < 0 || cid > 3) break;
        const auto icon = engine::EntryOr(faces->otherGameObjectList, cid);
        const auto marker = engine::EntryOr(faces->positionList, place);
        if (icon && marker) icon->set_localPosition(marker->localPosition());
        if (const auto level = engine::EntryOr(faces->textList, cid)) {
            // Tag and text both follow the member, not the place: member 2 uses tag 3 and text
            // 65336.
            SetTagValue(level.get(), cid + 1, root->UserData.GetLevel(cid, 1), false);
            SetLabelText(level.get(), 65334 + cid);
        }
        // Tested at the end of the body, so the first place is still drawn.
        if (heroAlone) break;
    }
    return true;
}

// The logical page is a position in the slot list; the physical page is the page object to draw
// on.
void CommunicationWindow::WhenChangeSelectSaveSlot(int, int, int physicalPage, int logicalPage) {
    // Has to be set before GetCurrentSaveSlot is called below, since that reads it.
    m_currentSaveSlotIndex = logicalPage;
    m_currentPageIndex = physicalPage;
    SetSaveDataInfo(GetCurrentSaveSlot(), physicalPage);
    UIDebug::Log("ChangeSelectSaveSlot:", GetCurrentSaveSlot());
}

// Gives the slot behind the current page, or -1 when the list is empty or the index lies outside
// it.
int CommunicationWindow::GetCurrentSaveSlot() const {
    return engine::HasIndex(m_listEnableSaveSlot, m_currentSaveSlotIndex) ? m_listEnableSaveSlot[m_currentSaveSlotIndex]
                                                                          : -1;
}

void CommunicationWindow::SetEnabledSelectDataDecideButton(bool enable) {
    const auto select = GetTagSelectDataWindow();
    if (const auto button = select ? engine::EntryOr(select->setInvokeList, Invoke_SelectBtnDecide) : nullptr)
        EnableObject(button->object(), enable);
}

void CommunicationWindow::SetEnabledSelectSubMessage(bool enable) {
    const auto select = GetTagSelectDataWindow();
    if (const auto label = select ? engine::EntryOr(select->textList, Text_SubMessage) : nullptr)
        label->object().set_active(enable);
}

void CommunicationWindow::SetEnabledSelectArrowButton(bool enable) {
    const auto select = GetTagSelectDataWindow();
    // The tween's forward end is the disabled state, so enabling the arrows plays it backwards.
    PlayTween(select ? engine::EntryOr(select->tweenList, Tween_BtnNextBack).get() : nullptr, !enable);
}

void CommunicationWindow::SetEnabledInputDecideButton(bool enable) {
    const auto input = GetTagCodeInputWindow();
    if (const auto button = input ? engine::EntryOr(input->setInvokeList, kInvokeInputDecide) : nullptr)
        EnableObject(button->object(), enable);
}

void CommunicationWindow::SetFocusCodeInputField(bool focus) {
    // Kept even when the code entry is absent and there is no tween to play.
    m_isFocusCodeInputField = focus;
    const auto input = GetTagCodeInputWindow();
    constexpr int kTweenFrameAll = 4;
    // Gaining focus plays the tween backwards, losing it plays it forwards.
    PlayTween(input ? engine::EntryOr(input->tweenList, kTweenFrameAll).get() : nullptr, !focus);
}

void CommunicationWindow::SetDispBG(bool show) {
    if (const auto background = engine::EntryOr(windowPrefabTag->otherGameObjectList, 0)) background->set_active(show);
}

// Stores the handler's name on the button, so `method` has to be one that Describe registered. A
// place without a button is skipped.
void CommunicationWindow::Bind(const PrefabTagBase& tag, int index, std::string_view method) {
    if (const auto button = engine::EntryOr(tag.setInvokeList, index))
        UIButtonInvoke::SetInvokeParameter(button.get(), this, method, 0.0f);
}

// Only records the press and the field, held to 0 to 3; nothing is opened here.
void CommunicationWindow::PressInputBase(int index) {
    m_pressBtn = ePressBtn::InputBase;
    m_lastTappedInputBase = std::clamp(index, 0, 3);
}

// Accepts null, so callers can pass on a lookup's result untested.
void CommunicationWindow::PlayTween(engine::UITweener* tween, bool forward) const {
    if (tween) tween->Play(forward);
}

void CommunicationWindow::PlayWindowTween(int index, bool forward) const {
    PlayTween(engine::EntryOr(GetTweenList(), index).get(), forward);
}

// Starts the closing and returns at once; IsClosedWindowAll tells when it is done. Both loops need
// the sub-windows' tweens numbered in one run from Tween_In_CodeDisplayWindow to
// Tween_In_SelectDataWindow.
void CommunicationWindow::MoveOutWindowAll() {
    for (int index = Tween_In_CodeDisplayWindow; index <= Tween_In_SelectDataWindow; ++index)
        PlayWindowTween(index, false);
}

bool CommunicationWindow::IsClosedWindowAll() const {
    for (int index = Tween_In_CodeDisplayWindow; index <= Tween_In_SelectDataWindow; ++index) {
        const auto tween = engine::EntryOr(GetTweenList(), index);
        // A tween that is missing counts as closed, so an absent sub-window cannot hold up the
        // wait.
        if (tween && tween->tweenFactor > kClosedFactor) return false;
    }
    return true;
}

// The type's number doubles as a tween index, so the enum has to match Tween_In_BtnOK to
// Tween_In_BtnTop. The matching button set plays in and the others play out.
void CommunicationWindow::SetTypeCommonWindow(eCommonWindowType type) {
    const auto common = GetTagCommonWindow();
    for (int index = Tween_In_BtnOK; index <= Tween_In_BtnTop; ++index) {
        PlayTween(engine::EntryOr(common->tweenList, index).get(), index == static_cast<int>(type));
    }
    // Types other than Top go back to the unshrunk window; for Top the scale is left as the caller
    // has it.
    if (type != eCommonWindowType::Top) SetScaleCommonWindow(false);
}

void CommunicationWindow::SetScaleCommonWindow(bool small) {
    PlayTween(engine::EntryOr(GetTagCommonWindow()->tweenList, Tween_Scale_Window).get(), small);
}

void CommunicationWindow::SetTopButtonCommonWindow(bool serverReachable) {
    if (const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, TweenSpecial_CommonTopToEazy)) {
        // The tween starts from the menu for a reachable server, so that case plays it backwards.
        serverReachable ? player->PlayReverse() : player->PlayForward();
    }
}

void CommunicationWindow::SetCloudMenuCommonWindow(bool forward, bool serverReachable) {
    // The cloud menu is entered from one of two layouts, each with its own tween. Going back needs
    // the same `serverReachable` as going in, or the other tween would be reversed.
    const int index = serverReachable ? TweenSpecial_CommonTopToCloud : TweenSpecial_CommonEazyToCloud;
    if (const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index)) {
        forward ? player->PlayForward() : player->PlayReverse();
    }
}

}  // namespace kx
