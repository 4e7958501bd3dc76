/*
 * Drives the small windows around a shop deal: choosing a quantity, choosing who receives the
 * item, the top menu and the heading. The quantity window changes a count on button presses, asks
 * its delegates which arrows may still be used, and redraws its labels during the update only when
 * a shown value differs. The receiver window keeps a current index and the unit behind it, and
 * each change of target refreshes the item list, the arrow, the status window and the description.
 * Item details come from the record shared through nameShop::sItemInfo, which GetInfo refills.
 */
#include "facility/shop_small_windows.hpp"

#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/item_info.hpp"
#include "facility/shop_list_windows.hpp"
#include "save/item_utility.hpp"
#include "save/user_param.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_long_press.hpp"

namespace kx {
namespace {

void PlayTween(const Link<engine::UITweener>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

}  // namespace

// The quantity.

void iIncDecWindow::Describe(engine::Class<iIncDecWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressIncBtn", &iIncDecWindow::PressIncBtn);
    c.Operation("PressDecBtn", &iIncDecWindow::PressDecBtn);
    c.Operation("PressDecideBtn", &iIncDecWindow::PressDecideBtn);
    c.Operation("LongPressCountUpArrowForwardButton", &iIncDecWindow::LongPressCountUpArrowForwardButton);
    c.Operation("LongPressCountUpArrowBackButton", &iIncDecWindow::LongPressCountUpArrowBackButton);
}

// The quantity window's texts all sit in one child of the layout. A missing layout, child or entry
// gives null, which the callers test.
Link<engine::UILabel> iIncDecWindow::LabelOf(int index) const {
    const Link<PrefabChildTag> set =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, LabelSet) : nullptr;
    return set ? engine::EntryOr(set->textList, index) : nullptr;
}

void iIncDecWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    if (!windowPrefabTag) return;
    // Sets up an arrow so that holding it repeats a step every kRepeatSeconds. The step is given
    // as a method name in text, the same text that Describe registers, so renaming a method has to
    // change both places.
    const auto hold = [&](int other, std::string_view method) {
        const Link<engine::Object> arrow = engine::EntryOr(windowPrefabTag->otherGameObjectList, other);
        // Inactive objects are searched as well, so an arrow that is switched off at creation
        // still gets its repeat settings.
        const Link<UIButtonLongPress> press =
            arrow ? arrow->GetInTree<UIButtonLongPress>(engine::Search::InactiveToo) : nullptr;
        if (!press) return;
        press->countUpMono = this;
        press->countUpInvoke = std::string(method);
        press->intervalSec = kRepeatSeconds;
        press->countUpSec = std::numeric_limits<float>::max();
        press->countDelay = 0.0f;
    };
    hold(BtnArrowBack, "LongPressCountUpArrowBackButton");
    hold(BtnArrowForward, "LongPressCountUpArrowForwardButton");
}

bool iIncDecWindow::Open(int item, int most) {
    const bool opened = ShopDelayWindow::Open(0);
    if (opened) {
        selectItem = item;
        curNum = 1;
        // The count starts at 1 and never equals -1 here, so the next update sees a difference and
        // writes both the number and the money, even when the same item is opened again.
        shownNum = shownMoney = -1;
        maxNum = most;
        nameShop::sItemInfo::GetInfo(item);
        SetLabelText(Name, nameShop::sItemInfo::info().itemName);
        SetItemIcon(item);
        SetArrowEnable();
    }
    // The press is cleared even when the window did not open, so a decision from the last use is
    // not taken for a new one.
    pressDecideBtn = false;
    return opened;
}

// A single press steps without asking the delegate. It relies on SetArrowEnable having switched
// the arrow off after the step that reached the limit, so that call must follow each change of the
// count.
void iIncDecWindow::PressIncBtn() {
    ++curNum;
    SetArrowEnable();
}

void iIncDecWindow::PressDecBtn() {
    --curNum;
    SetArrowEnable();
}

// A held arrow can repeat, so the limit is asked before each step here. Without a delegate a hold
// changes nothing, while a single press still counts.
void iIncDecWindow::LongPressCountUpArrowForwardButton() {
    if (checkIncDelegate && checkIncDelegate(selectItem, curNum, maxNum)) ++curNum;
    SetArrowEnable();
}

void iIncDecWindow::LongPressCountUpArrowBackButton() {
    if (checkDecDelegate && checkDecDelegate(selectItem, curNum)) --curNum;
    SetArrowEnable();
}

void iIncDecWindow::SetLabelText(int label, std::u16string_view text) {
    if (const Link<engine::UILabel> target = LabelOf(label)) target->set_text(std::u16string(text));
}

void iIncDecWindow::SetItemIcon(int item) {
    const Link<PrefabChildTag> icon =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Icon01) : nullptr;
    const Link<engine::UISprite> sprite = icon ? engine::EntryOr(icon->spriteList, 0) : nullptr;
    if (sprite) sprite->spriteName = std::string(ItemUtility::GetIconNameByItemNo(item));
}

void iIncDecWindow::SetArrowEnable() {
    if (!windowPrefabTag) return;
    const auto arrow = [&](int other, bool on) {
        if (const Link<engine::Object> object = engine::EntryOr(windowPrefabTag->otherGameObjectList, other))
            EnableObject(*object, on);
    };
    // An arrow whose delegate is not set keeps its present state. The delegates get the count
    // after the step, so they answer whether one more step is allowed.
    if (checkIncDelegate) arrow(BtnArrowForward, checkIncDelegate(selectItem, curNum, maxNum));
    if (checkDecDelegate) arrow(BtnArrowBack, checkDecDelegate(selectItem, curNum));
}

void iIncDecWindow::SetLabelTextMoney() {
    const Link<engine::UILabel> gold = LabelOf(GoldPoint);
    if (!gold) return;
    // The delegate is given the item and the whole count, so what it returns is shown as it is and
    // not multiplied here. Without a delegate the sum is 0.
    const int money = getMoneyDelegate ? getMoneyDelegate(selectItem, curNum) : 0;
    if (money == shownMoney && curNum == shownNum) return;
    shownMoney = money;
    // The number goes into tag 1 of these messages, whereas the sell rows use tag 0. Shop and
    // casino differ only in the message chosen.
    ShopUtility::SetNumberText(*this, *gold, ShopUtility::IsShopMode() ? kShopPriceMessage : kCasinoPriceMessage, 1,
                               money);
}

void iIncDecWindow::UpdateInner() {
    ShopDelayWindow::UpdateInner();
    if (!IsCreateWindow || !windowPrefabTag || !IsOpen()) return;
    // Both the money and the number compare curNum with shownNum, so shownNum is updated last.
    // Updating it earlier would leave the number label on its old text: going from 1 to 2, the
    // test would find 2 equal to 2.
    SetLabelTextMoney();
    if (const Link<engine::UILabel> number = LabelOf(NumberPoint); number && curNum != shownNum)
        number->set_text(engine::ToUtf16(std::to_string(curNum)));
    shownNum = curNum;
}

// Who takes it.

void iCharaSelectWindow::Describe(engine::Class<iCharaSelectWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressHandBtn", &iCharaSelectWindow::PressHandBtn);
    c.Operation("ActiveItemChar", &iCharaSelectWindow::ActiveItemChar);
    c.Operation("TwiceTapChar", &iCharaSelectWindow::TwiceTapChar);
}

PrefabChildTag* iCharaSelectWindow::Child(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, index).get() : nullptr;
}

void iCharaSelectWindow::Init(iPartyItemStatusWindow* status) { pPartyItemWindow = status; }

// InitWindow needs the item, count and total stored just before it, as it already writes the
// description. The selection steps after the block run even if the base did not open, and the hand
// button's press is cleared last.
bool iCharaSelectWindow::Open(int item, int count, int total) {
    const bool opened = ShopDelayWindow::Open(0);
    if (opened) {
        curCharIndex = 0;
        selectItemId = item;
        selectNum = count;
        buyMoneyTotal = total;
        InitWindow();
        if (windowPrefabTag && !windowPrefabTag->tweenSpecialPlayList.empty() &&
            windowPrefabTag->tweenSpecialPlayList.front())
            windowPrefabTag->tweenSpecialPlayList.front()->PlayForward();
    }
    ResetPartySelectArea(opened);
    SetPartySelectAreaIndex(curCharIndex);
    if (selector) selector->SetPartySelectAreaNowTouchButton(curCharIndex);
    // Runs the same path as a touch on the first member, which fills the item list, arrow and
    // description for index 0.
    ActiveItemTargetChar(curCharIndex);
    pressHandBtn = false;
    return opened;
}

bool iCharaSelectWindow::Close(int move_no) {
    CloseDescriptionMessage();
    return ShopDelayWindow::Close(move_no);
}

void iCharaSelectWindow::InitWindow() {
    if (PrefabChildTag* faces = Child(FaceIcon)) {
        for (int order = 0; order < kCharaCount; ++order) {
            // An order with no unit has a negative ID, and its face is left where the layout put
            // it.
            if (GUIUtility::GetUnitIDByOrder(order) < 0) continue;
            const Link<engine::Object> face = engine::EntryOr(faces->otherGameObjectList, order);
            const Link<engine::Object> at = engine::EntryOr(faces->positionList, order);
            if (face && at) face->set_localPosition(at->localPosition());
        }
    }
    if (const Link<DescriptionTag> desc =
            windowPrefabTag && !windowPrefabTag->areaItemPanelList.empty() && windowPrefabTag->areaItemPanelList.front()
                ? windowPrefabTag->areaItemPanelList.front()->descriptionTag
                : nullptr) {
        // Plays the description button back and clears descWinFlg with it. The two must agree, or
        // the next OpenDescriptWindow would take the button for already shown and skip its tween.
        PlayTween(engine::EntryOr(desc->tweenList, DescBtn), false);
    }
    descWinFlg = false;
    DispSelectItemEx();
    InitPartySelector();
}

void iCharaSelectWindow::InitPartySelector() {
    CreatePartyPlayerWithBagTargetSelector();
    InitPartySelectAreaItem();
}

void iCharaSelectWindow::CreatePartyPlayerWithBagTargetSelector() {
    // The selector is made once and kept for later openings, while its callbacks are set again by
    // InitPartySelectAreaItem each time.
    if (!selector && windowPrefabTag) selector = MakeRef<PartyPlayerWithBagTargetSelector>(windowPrefabTag.get());
}

void iCharaSelectWindow::InitPartySelectAreaItem() {
    if (!selector || !windowPrefabTag) return;
    UIAreaItemPanelRadioButton* const panel = engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemChar).get();
    selector->InitPartySelectAreaItem(panel, this, {this, &iCharaSelectWindow::ActiveItemTargetChar},
                                      {this, &iCharaSelectWindow::TwiceTapTargetChar}, {});
}

// The unit must be set before SetItemList, which reads curUnitId for the name, colour and items.
// An index that is no player, such as the bag's, gives unit -1.
void iCharaSelectWindow::ActiveItemTargetChar(int index) {
    curCharIndex = index;
    curUnitId = GUIUtility::IsPlayerIndex(index) ? GUIUtility::GetUnitIDByOrder(index) : -1;
    SetItemList(index);
    OpenDescriptWindow(-1, -1);
    // The status window takes one bit per index: index 2 gives 1 << 2, which is 4. A negative
    // index must not be shifted, so it gives an empty mask.
    if (pPartyItemWindow) pPartyItemWindow->SetEnableParty(index >= 0 ? 1u << index : 0u);
    DispSelectItemEx();
}

// Changes only the target and its description. The item list, the arrow and the status window stay
// as they were, unlike in ActiveItemTargetChar.
void iCharaSelectWindow::ResetCurCharIndex(int index) {
    curCharIndex = index;
    curUnitId = GUIUtility::IsPlayerIndex(index) ? GUIUtility::GetUnitIDByOrder(index) : -1;
    DispSelectItemEx();
}

void iCharaSelectWindow::SetItemList(int index) {
    if (index == kBagHolder) {
        SetBagList();
        return SetArrowPos(index);
    }
    PrefabChildTag* const panel = Child(WindowPanel);
    const int filled = CopyDispItemList();
    if (panel) {
        if (const Link<engine::UILabel> name = engine::EntryOr(panel->textList, NameLabel)) {
            SetTagString(name.get(), 0, GUIUtility::GetNameByUnitID(curUnitId), false);
            SetLabelText(name.get(), kMemberMessage);
        }
        const Color color = GUIUtility::GetHPColor(curUnitId);
        // All lines are written, not just the filled ones, so a member with fewer items does not
        // show leftovers of the one before. Rows past the end have item 0, which hides their icon.
        for (int line = 0; line < kLines; ++line) {
            const SDispItem& row = dispItems[static_cast<size_t>(line)];
            const Link<engine::UILabel> label = engine::EntryOr(panel->textList, line);
            const Link<engine::UISprite> sprite = engine::EntryOr(panel->spriteList, line);
            if (label) label->set_text(line < filled ? MsgUtility::GetNameStringForItem(row.item_no) : u"");
            if (sprite) {
                // A place other than 255 means the item is worn, and the equipment mark then
                // replaces the item's own icon.
                sprite->spriteName = std::string(row.equip != 255 ? ItemUtility::GetEquipIconName()
                                                                  : ItemUtility::GetIconNameByItemNo(row.item_no));
                sprite->object().set_active(row.item_no != 0);
            }
        }
        for (const Link<engine::UILabel>& label : panel->textList) {
            if (label) label->color = color;
        }
        for (const Link<engine::UISprite>& sprite : panel->spriteList) {
            if (sprite) sprite->color = color;
        }
    }
    SetArrowPos(index);
}

// Lists the current unit's items with one line for each slot, so two like items take two lines,
// unlike the merged sell rows. Slots beyond kLines items are not shown.
int iCharaSelectWindow::CopyDispItemList() {
    dispItems.fill({});
    const CPartyItemData& items = nameShop::sItemInfo::pPartyItemData();
    const auto slots = items.GetItemAdr(curUnitId);
    int filled = 0;
    for (int slot = 0; slot < engine::Count(slots) && filled < kLines; ++slot) {
        if (slots[slot].item_no <= 0) continue;
        SDispItem& row = dispItems[static_cast<size_t>(filled++)];
        row.item_no = slots[slot].item_no;
        if (items.CheckEquipListNo(curUnitId, slot))
            row.equip = static_cast<std::uint8_t>(user_param::equip_type_convert2(row.item_no));
    }
    // Sorting by place brings worn items to the top, and 255, which means not worn, to the end.
    // Places 255, 2 and 0 become 0, 2 and 255.
    for (int i = 0; i < filled; ++i) {
        for (int j = i + 1; j < filled; ++j) {
            if (dispItems[static_cast<size_t>(j)].equip < dispItems[static_cast<size_t>(i)].equip)
                std::swap(dispItems[static_cast<size_t>(i)], dispItems[static_cast<size_t>(j)]);
        }
    }
    return filled;
}

int iCharaSelectWindow::SetBagList() {
    PrefabChildTag* const panel = Child(WindowPanel);
    if (!panel) return 0;
    if (const Link<engine::UILabel> name = engine::EntryOr(panel->textList, NameLabel))
        SetLabelText(name.get(), kBagMessage);
    int line = 0;
    for (const USER_ITEM_DATA& entry : nameShop::sItemInfo::bagTbl()) {
        if (line >= kLines) break;
        if (entry.item_no == 0 || entry.num <= 0) continue;
        if (const Link<engine::UILabel> label = engine::EntryOr(panel->textList, line))
            label->set_text(MsgUtility::GetNameStringForItem(entry.item_no));
        if (const Link<engine::UISprite> sprite = engine::EntryOr(panel->spriteList, line)) {
            sprite->spriteName = std::string(ItemUtility::GetIconNameByItemNo(entry.item_no));
            sprite->object().set_active(true);
        }
        ++line;
    }
    // The panel is shared with the members' lists, so lines left over must be blanked, or items of
    // the member shown before would remain.
    for (int rest = line; rest < kLines; ++rest) {
        if (const Link<engine::UILabel> label = engine::EntryOr(panel->textList, rest)) label->set_text(u"");
        if (const Link<engine::UISprite> sprite = engine::EntryOr(panel->spriteList, rest)) {
            sprite->spriteName.clear();
            sprite->object().set_active(false);
        }
    }
    return line;
}

void iCharaSelectWindow::SetArrowPos(int index) {
    PrefabChildTag* const arrow = Child(Arrow);
    if (!arrow) return;
    // A negative index stands for the current target. If the layout has no place for it, the arrow
    // stays where it is.
    const int at = index < 0 ? curCharIndex : index;
    const Link<engine::Object> pointer = engine::EntryOr(arrow->otherGameObjectList, 0);
    const Link<engine::Object> place = engine::EntryOr(arrow->positionList, at);
    if (pointer && place) pointer->set_localPosition(place->localPosition());
}

void iCharaSelectWindow::DispSelectItemEx() {
    nameShop::sItemInfo::GetInfo(selectItemId);
    // The old message is released before a new one is attached to the same label.
    CloseDescriptionMessage();
    PrefabChildTag* const ex = Child(Ex);
    const Link<engine::UILabel> label = ex ? engine::EntryOr(ex->textList, 0) : nullptr;
    if (!label) return;
    descriptionMsg = DescriptionMsg::AddLabel(*label);
    CMessage& mes = *descriptionMsg;
    // The bag has no unit, so 0 only fills the gap. It is not used as a unit, because the bag's
    // branch comes before the ones that read cid.
    const int cid = curCharIndex == kBagHolder ? 0 : curUnitId;
    const bool shop = ShopUtility::IsShopMode();
    const int item = selectItemId;
    // The order of the tests matters. What cannot be equipped gets the same text for any target,
    // and it is the only text that takes the count. A member already wearing the item is tested
    // before one who merely could, since otherwise the wearer might get the weaker text.
    if (!itemdata::IsEnableEquipItem(item)) {
        shop ? DescriptionMsg::ItemPreciousBuy(mes, item, selectNum, buyMoneyTotal)
             : DescriptionMsg::ItemPreciousCasinoShop(mes, item, selectNum, buyMoneyTotal);
    } else if (curCharIndex == kBagHolder) {
        shop ? DescriptionMsg::ItemBuyPass(mes, item, buyMoneyTotal)
             : DescriptionMsg::ItemCasinoShopPass(mes, item, buyMoneyTotal);
    } else if (nameShop::sItemInfo::IsPartyEquip(cid, item)) {
        shop ? DescriptionMsg::ItemBuyPassEquip(mes, item, buyMoneyTotal, cid)
             : DescriptionMsg::ItemCasinoShopPassEquip(mes, item, buyMoneyTotal, cid);
    } else if (nameShop::sItemInfo::CanPartyEquip(cid, item)) {
        shop ? DescriptionMsg::ItemBuyPassCanEquip(mes, item, buyMoneyTotal, cid)
             : DescriptionMsg::ItemCasinoShopPassCanEquip(mes, item, buyMoneyTotal, cid);
    } else {
        shop ? DescriptionMsg::ItemBuyPassCanNotEquip(mes, item, buyMoneyTotal)
             : DescriptionMsg::ItemCasinoShopPassCanNotEquip(mes, item, buyMoneyTotal);
    }
}

// Returns true only when this call brought the button up, so a second call gives false but still
// refreshes the item record and the two inner buttons. A negative item means the one being bought.
bool iCharaSelectWindow::OpenDescriptWindow(int item, int /*index*/) {
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemChar) : nullptr;
    const Link<DescriptionTag> desc = panel ? panel->descriptionTag : nullptr;
    bool shown = false;
    if (!descWinFlg) {
        if (desc) PlayTween(engine::EntryOr(desc->tweenList, DescBtn), true);
        descWinFlg = shown = true;
    }
    nameShop::sItemInfo::GetInfo(item < 0 ? selectItemId : item);
    if (desc) {
        PlayTween(engine::EntryOr(desc->tweenList, Btn01), true);
        PlayTween(engine::EntryOr(desc->tweenList, Btn02), false);
    }
    return shown;
}

// False means it was closed already. The flag is cleared even when the layout has no panel, so the
// state does not depend on the tween being there.
bool iCharaSelectWindow::CloseDescriptWindow() {
    if (!descWinFlg) return false;
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaItemChar) : nullptr;
    if (panel && panel->descriptionTag) PlayTween(engine::EntryOr(panel->descriptionTag->tweenList, DescBtn), false);
    descWinFlg = false;
    return true;
}

void iCharaSelectWindow::CloseDescriptionMessage() { descriptionMsg = nullptr; }

// The top menu and the heading.

void iTopMenuWindow::Describe(engine::Class<iTopMenuWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressBuyBtn", &iTopMenuWindow::PressBuyBtn);
    c.Operation("PressSellBtn", &iTopMenuWindow::PressSellBtn);
}

bool iTopMenuWindow::Open(int move_no) {
    // The last choice is cleared before the base opens, and likewise before it closes, so it is
    // gone whatever the base returns.
    pressBtn = TopMenuPressBtn::None;
    return ShopDelayWindow::Open(move_no);
}

bool iTopMenuWindow::Close(int move_no) {
    pressBtn = TopMenuPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

bool iTitleWindow::OpenTitle(int titleMessage) {
    // The heading is set before the slide begins, so the window does not come in with its former
    // text. Without a label it still opens.
    if (windowPrefabTag && !windowPrefabTag->textList.empty() && windowPrefabTag->textList.front())
        SetLabelText(windowPrefabTag->textList.front().get(), titleMessage);
    return ShopDelayWindow::Open(kSlide);
}

}  // namespace kx
