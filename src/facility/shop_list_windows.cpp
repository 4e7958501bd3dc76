/*
 * Fills and drives the item lists of the shop screens. The goods list spreads one table over the
 * pages of a circular list: bsInitList must find the list and count pages and lines before
 * SetItemList fills them, and the selected line and current page together give the table index.
 * Taps gather as bits between frames and become presses in UpdateInner. The sell list has its own
 * window class, and both kinds share the helpers that dim a line or restart its blinking.
 */
#include "facility/shop_list_windows.hpp"

#include "app/input/flick_area.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "facility/item_info.hpp"
#include "facility/shop_sell_pages.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

constexpr int kNoPriceMessage = 63072;

UIRadioButton* LineButton(UIAreaItemPanelRadioButton& panel, int line) {
    return panel.GetRadioButtonInList(line).get();
}

}  // namespace

std::vector<Ref<ShopListItemOne>> ShopListItemOne::DimCreate(int count) {
    // The vector starts with null references, so each row gets an object of its own. A negative
    // count gives an empty list.
    std::vector<Ref<ShopListItemOne>> rows(std::max(count, 0));
    for (auto& row : rows) row = MakeRef<ShopListItemOne>();
    return rows;
}

void ShopListItemOne::DebugDump() const {
    UIDebug::Log("ShopListItemOne:", MsgUtility::GetNameStringForItem(item_no), "(", item_no, "):", itemType);
}

namespace ShopUtility {

bool IsShopMode() {
    const int mode = kx_menu::state().menu_info.mode;
    return mode == KX_CMD_SHOP || mode == KX_CMD_SHOP2;
}

void SetNumberText(GUIWindow& window, engine::UILabel& label, int message, int tag, int value) {
    // A label that the dictionary doesn't know yet is added first, so that the message and its tag
    // value have an entry to go to.
    if (window.LabelMsgDic() && !window.LabelMsgDic()->GetMessage(label)) window.LabelMsgDic()->AddLabel(label);
    window.SetLabelText(&label, message);
    window.SetTagValue(&label, tag, value, true);
}

void SetNullMoneyText(GUIWindow& window, engine::UILabel& label) {
    if (window.LabelMsgDic() && !window.LabelMsgDic()->GetMessage(label)) window.LabelMsgDic()->AddLabel(label);
    window.SetLabelText(&label, kNoPriceMessage);
    // The text is emptied last, because setting the message would otherwise write over the blank.
    label.set_text(u"");
}

}  // namespace ShopUtility

// Brightness and touch are independent. A line that is dim but touchable can still be selected,
// and its second tap then plays SY_NG instead of SY_OK. Inactive widgets are included, so that
// parts hidden at the moment have the right colour when they appear.
void SetShopListLine(ColorChanger& colors, UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch) {
    UIRadioButton* const button = LineButton(panel, line);
    if (!button) return;
    for (engine::UIWidget* widget : button->object().GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)) {
        if (bright) {
            colors.Revert(widget);
        } else {
            colors.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
        }
    }
    GUIUtility::EnableObjectCollider(button->object(), touch);
    button->set_controlIsEnabled(touch);
    button->SetSeTwiceTap(bright, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
}

// Restarts all buttons of the panel, not just the selected one, and skips null entries. False
// means that there was no panel or that it had no lines.
bool RestartShopListBlink(UIAreaItemPanelRadioButton* panel) {
    if (!panel || panel->listItems.empty()) return false;
    for (const Link<UIRadioButton>& button : panel->listItems) {
        if (!button) continue;
        if (button->targetTweenColor) button->targetTweenColor->set_enabled(true);
        button->SetColor(engine::kWhite);
    }
    return true;
}

// The sell lists' dimming.

void ShopListShading::EnableObjectColor(engine::Object& target, bool enable) {
    for (engine::UIWidget* widget : target.GetAllInTree<engine::UIWidget>()) {
        // Enabling sets full brightness instead of reverting, so a widget that had another colour
        // before the dimming doesn't get it back here.
        colorChanger.ChangeBrightness(widget, enable ? 1.0f : ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

void ShopListShading::EnableObjectCollider(engine::Object& target, bool enable) {
    GUIUtility::EnableObjectCollider(target, enable);
}

void ShopListShading::EnableObjectTweenColor(engine::Object& target, bool enable) {
    GUIUtility::EnableObjectTweenColor(target, enable);
}

void ShopListShading::EnableObject(engine::Object& target, bool enable) {
    EnableObjectColor(target, enable);
    EnableObjectCollider(target, enable);
}

void ShopListShading::SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch) {
    SetShopListLine(colorChanger, panel, line, bright, touch);
}

// The goods list.

void ShopListDelayWindow::Describe(engine::Class<ShopListDelayWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("ActivateRadioButton", &ShopListDelayWindow::ActivateRadioButton);
}

void ShopListDelayWindow::bsInitList() {
    cclrList =
        windowPrefabTag && !windowPrefabTag->circularList.empty() ? windowPrefabTag->circularList.front() : nullptr;
    // Without a circular list the page and line counts keep their earlier values, and curPage
    // answers 0.
    if (!cclrList) return Debug::LogError("循環リストが作成できない(データを確認？))");
    cclrList->RestartInitialPanelImmediate();
    pageNum = engine::Count(windowPrefabTag->areaItemPanelList);
    const UIAreaItemPanelRadioButton* first = GetUIAreaItemPanelRadioButton(0);
    // At least one line is assumed even for an empty panel, since lineNum is the factor that turns
    // a page into a table index.
    lineNum = first ? std::max(engine::Count(first->listItems), 1) : kDefaultLines;
    // Pages turn by the page buttons only, which also move the selection and the description with them.
    if (const Link<FlickArea> flick = cclrList->object().Get<FlickArea>()) {
        Debug::LogWarning("Disable Flick Area:", object().name);
        flick->disableUseFlick = true;
    }
}

int ShopListDelayWindow::curPage() const { return cclrList ? cclrList->currentPanelIndex() : 0; }

// A negative page means the panel now in view. Other numbers are physical panels, which are not
// the logical pages that curPage counts: the list can show more logical pages than it has panels.
// Gives null for an index outside the panels.
UIAreaItemPanelRadioButton* ShopListDelayWindow::GetUIAreaItemPanelRadioButton(int page) const {
    if (!windowPrefabTag) return nullptr;
    const int physical = page < 0 ? (cclrList ? cclrList->currentPhysicalPanelIndex() : 0) : page;
    return engine::HasIndex(windowPrefabTag->areaItemPanelList, physical)
               ? windowPrefabTag->areaItemPanelList[physical].get()
               : nullptr;
}

// Calls `fill` for each physical panel and adds up the results. A hidden panel is made active for
// the call, because tree searches pass over inactive objects unless told otherwise, and is hidden
// again afterwards.
int ShopListDelayWindow::ForEachPage(const std::function<int(int)>& fill) {
    int total = 0;
    for (int page = 0; page < pageNum; ++page) {
        UIAreaItemPanelRadioButton* const panel = GetUIAreaItemPanelRadioButton(page);
        engine::Object* const holder = panel ? &panel->object() : nullptr;
        const bool wasActive = holder && holder->active();
        if (holder && !wasActive) holder->set_active(true);
        total += fill(page);
        if (holder && !wasActive) holder->set_active(false);
    }
    return total;
}

int ShopListDelayWindow::SetItemList(std::span<nameShop::sItemSet> table) {
    // Only a view of the table is kept, so the caller's array must stay alive and in place while
    // the list uses it.
    tableOfList = table;
    return ForEachPage([&](int page) { return abSetItemPage(table, page); });
}

void ShopListDelayWindow::SetupCircularList(int pages) {
    if (!cclrList) return;
    cclrList->SetLogicalPageNum(pages);
    // The reset follows the new page count, so that the page manager starts again with that
    // number.
    cclrList->ResetPageManager();
}

int ShopListDelayWindow::GetSelectedIndex() const {
    const UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1);
    if (!panel || panel->selectButtonIndex < 0) return -1;
    const int index = panel->selectButtonIndex + curPage() * lineNum;
    return index < engine::Count(tableOfList) ? index : -1;
}

// Selects a line on the page in view and returns the line selected before, or -1 when there is no
// panel.
int ShopListDelayWindow::SetSelectedIndex(int line) {
    UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1);
    if (!panel) return -1;
    const int before = panel->selectButtonIndex;
    panel->SetSelectButton(line, false, true);
    return before;
}

void ShopListDelayWindow::ActivateRadioButton() {
    const UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1);
    if (!panel || panel->selectButtonIndex < 0 || panel->selectButtonIndex >= kMaxLines) return;
    dataRadio |= 1u << panel->selectButtonIndex;
}

bool ShopListDelayWindow::Open(int move_no) {
    // Taps left from before the slide are dropped, so they can't show as presses afterwards. This
    // happens even when the window is already open and the base call gives false.
    dataRadio = oldRadio = pressRadio = 0;
    return ShopDelayWindow::Open(move_no);
}

bool ShopListDelayWindow::Close(int move_no) {
    dataRadio = oldRadio = pressRadio = 0;
    return ShopDelayWindow::Close(move_no);
}

bool ShopListDelayWindow::StopCursorBlink(bool fromColor) {
    UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1);
    UIRadioButton* const button =
        panel && panel->selectButtonIndex >= 0 ? LineButton(*panel, panel->selectButtonIndex) : nullptr;
    if (!button) return false;
    // The tween is stopped before the colour is set, as a running one would write over it.
    if (button->targetTweenColor) button->targetTweenColor->set_enabled(false);
    button->SetColor(fromColor ? button->trueColor.from : button->trueColor.to);
    return true;
}

bool ShopListDelayWindow::RestartCursorBlink() {
    UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1);
    UIRadioButton* const button =
        panel && panel->selectButtonIndex >= 0 ? LineButton(*panel, panel->selectButtonIndex) : nullptr;
    if (!button) return false;
    if (button->targetTweenColor) button->targetTweenColor->set_enabled(true);
    button->SetColor(engine::kWhite);
    return true;
}

void ShopListDelayWindow::SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool bright, bool touch) {
    SetShopListLine(colorChanger, panel, line, bright, touch);
}

void ShopListDelayWindow::SetEnable(bool enable) {
    ShopDelayWindow::SetEnable(enable);
    // The base call treats the whole window alike, so the pages are gone through again afterwards
    // to set each line by its own state. Their sum is the number of touchable lines, and with none
    // the cursor stands still. Disabling skips the pass and counts as 0.
    const int touchable = enable ? ForEachPage([&](int page) { return abSetEnableItemPage(page); }) : 0;
    if (touchable > 0) {
        RestartCursorBlink();
    } else {
        StopCursorBlink(true);
    }
}

void ShopListDelayWindow::InitItemSetTbl(std::span<nameShop::sItemSet> table) {
    // An empty row has enable set, so that flag alone doesn't tell whether a row holds goods; id 0
    // does.
    for (nameShop::sItemSet& row : table) row = {0, 0, static_cast<std::uint8_t>(nameShop::sItemInfo::NoEquip), true};
}

void ShopListDelayWindow::InitialPanel() {
    if (cclrList) cclrList->RestartInitialPanelImmediate();
    SetSelectedIndex(0);
}

void ShopListDelayWindow::ResetActiveRadioButton() {
    SetSelectedIndex(0);
    if (UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(-1)) panel->ClearTouchInfo();
}

void ShopListDelayWindow::UpdateInner() {
    ShopDelayWindow::UpdateInner();
    pressRadio = dataRadio & ~oldRadio;
    oldRadio = std::exchange(dataRadio, 0u);
}

// The sell list.

void ShopListDelayWindow2::Describe(engine::Class<ShopListDelayWindow2>& c) {
    c.Base<ListWindowBase>();
    c.Operation("MoveFinishCallback", &ShopListDelayWindow2::MoveFinishCallback);
}

// Defined here, where ShopListUtility is a complete type, as the unique_ptr member needs that to
// delete it.
ShopListDelayWindow2::~ShopListDelayWindow2() = default;

void ShopListDelayWindow2::SetEnable(bool enable) {
    // The whole instance is switched first and LightSellList runs after it, since the first call
    // also changes the colours and colliders of the list's lines.
    if (windowInstance) EnableObject(*windowInstance, enable);
    LightSellList(*this, enable);
}

bool ShopListDelayWindow2::RestartCursorBlinkAll() { return RestartShopListBlink(areaItemPanel.get()); }

void ShopListDelayWindow2::InitItemList(UxCircularListManager* list,
                                        std::span<const Link<UIAreaItemPanelRadioButton>> panels) {
    ListWindowBase::InitItemList(list, panels);
    // Each set-up makes a fresh helper and drops the previous one, so pointers to the old helper
    // must not be kept across this call.
    mSLUtility = std::make_unique<ShopListUtility>();
}

}  // namespace kx
