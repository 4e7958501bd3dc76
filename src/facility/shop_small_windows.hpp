#pragma once

#include <array>
#include <string>

#include "engine/core/delegate.hpp"
#include "facility/name_shop.hpp"
#include "facility/shop_delay_window.hpp"
#include "menu/field/tool/party_player_with_bag_target_selector.hpp"

namespace kx {

class CMessage;
class iPartyItemStatusWindow;

/// How many of one item: two arrows that repeat while held, and the price of the count. Its owner's callbacks set the
/// limits; the window checks none itself.
class iIncDecWindow : public ShopDelayWindow {
public:
    using CheckInc = engine::Delegate<bool(int item, int count, int most)>;
    using CheckDec = engine::Delegate<bool(int item, int count)>;
    using GetMoney = engine::Delegate<int(int item, int count)>;

    enum LabelSetIndex { Name = 0, NumberPoint = 1, GoldPoint = 2, Unit = 3, GUnit = 4 };
    enum ChildIndex { LabelSet = 0, Icon01 = 1 };
    enum OtherIndex { BtnArrowBack = 0, BtnArrowForward = 1 };
    static constexpr int ITEM_BUY_MAX = 9;
    static constexpr int pcInconIndex = 1;
    static constexpr float kRepeatSeconds = 0.08f;
    static constexpr int kShopPriceMessage = 63052, kCasinoPriceMessage = 63552;

    static void Describe(engine::Class<iIncDecWindow>& c);

    void SetCheckIncDelegate(CheckInc check) { checkIncDelegate = std::move(check); }
    void SetCheckDecDelegate(CheckDec check) { checkDecDelegate = std::move(check); }
    void SetGetMoneyDelegate(GetMoney money) { getMoneyDelegate = std::move(money); }
    /// Starts at 1 and forgets an earlier decision; false when it was open already.
    bool Open(int item, int most);
    using ShopDelayWindow::Open;
    void PressIncBtn();
    void PressDecBtn();
    void LongPressCountUpArrowForwardButton();
    void LongPressCountUpArrowBackButton();
    void PressDecideBtn() { pressDecideBtn = true; }
    bool IsPressDecideBtn() const { return pressDecideBtn; }
    int SelectNum() const { return curNum; }
    using GUIWindow::SetLabelText;
    void SetLabelText(int label, std::u16string_view text);
    void SetItemIcon(int item);
    void SetArrowEnable();
    void SetLabelTextMoney();

    nameShop::eIncDecMode Mode = nameShop::eIncDecMode::Buy;

protected:
    void PostCreate() override;
    void UpdateInner() override;

private:
    Link<engine::UILabel> LabelOf(int index) const;

    int selectItem = 0, curNum = 1, maxNum = 1;
    int shownNum = -1, shownMoney = -1;  // what the labels last showed
    bool pressDecideBtn = false;
    CheckInc checkIncDelegate;
    CheckDec checkDecDelegate;
    GetMoney getMoneyDelegate;
};

/// Who takes a purchase: the four members and the bag, the chosen one's items, and what the purchase means to them.
class iCharaSelectWindow : public ShopDelayWindow, public IPartyPlayerWithBagTargetSelector {
public:
    enum ChildIndex { Who = 0, FaceIcon = 1, Arrow = 2, Ex = 3, WindowPanel = 4 };
    enum PanelLabel { Item00 = 0, Item11 = 11, NameLabel = 12 };
    enum DescTween { DescBtn = 0, Btn01 = 1, Btn02 = 2 };
    static constexpr int AreaItemChar = 0;
    static constexpr int kLines = 12;
    static constexpr int kMemberMessage = 63066, kBagMessage = 63030;

    struct SDispItem {
        std::int16_t item_no = 0;
        std::uint8_t equip = 255;
    };

    static void Describe(engine::Class<iCharaSelectWindow>& c);

    using ShopDelayWindow::Init;
    void Init(iPartyItemStatusWindow* status);
    /// Starts on the first member; false when it was open already.
    bool Open(int item, int count, int total);
    bool Close(int move_no = 0) override;
    using ShopDelayWindow::Open;
    void ActiveItemTargetChar(int index);
    void TwiceTapTargetChar(int /*index*/) { pressHandBtn = true; }
    void PressHandBtn() { pressHandBtn = true; }
    bool IsPressHandBtn() const { return pressHandBtn; }
    int CurCharIndex() const { return curCharIndex; }
    int CurUnitId() const { return curUnitId; }
    void ResetCurCharIndex(int index);
    bool OpenDescriptWindow(int item, int index);
    bool CloseDescriptWindow();
    void CloseDescriptionMessage();
    void SetItemList(int index);
    int SetBagList();
    int CopyDispItemList();
    void SetArrowPos(int index = -1);
    void DispSelectItemEx();
    void InitWindow();
    void InitPartySelector();

    // The face row.
    Ref<PartyPlayerWithBagTargetSelector> partyPlayerWithBagTargetSelector() const override { return selector; }
    void set_partyPlayerWithBagTargetSelector(Ref<PartyPlayerWithBagTargetSelector> s) override {
        selector = std::move(s);
    }
    void CreatePartyPlayerWithBagTargetSelector() override;
    void DestroyPartyPlayerWithBagTargetSelector() override { selector = nullptr; }
    void InitPartySelectAreaItem() override;
    void ActiveItemChar() override {
        if (selector) selector->ActiveItemChar();
    }
    void TwiceTapChar() override {
        if (selector) selector->TwiceTapChar();
    }
    void InitSettingPassList() override {}
    int GetToCharIndex() override { return selector ? selector->GetToCharIndex() : -1; }
    void ResetPartySelectArea(bool clear) override {
        if (selector) selector->ResetPartySelectArea(clear);
    }
    void SetPartySelectAreaIndex(int index) override {
        if (selector) selector->SetPartySelectAreaIndex(index);
    }
    void EnablePartySelectHoldDelegate(bool on) override {
        if (selector) selector->EnableHoldDelegate(on);
    }

private:
    PrefabChildTag* Child(int index) const;

    int curCharIndex = 0, curUnitId = -1;
    int selectItemId = 0, selectNum = 0, buyMoneyTotal = 0;
    bool pressHandBtn = false, descWinFlg = false;
    Link<iPartyItemStatusWindow> pPartyItemWindow;
    Ref<CMessage> descriptionMsg;
    Ref<PartyPlayerWithBagTargetSelector> selector;
    std::array<SDispItem, kLines> dispItems{};
};

/// The shop's first choice: buy or sell. A press is forgotten whenever it opens or closes.
class iTopMenuWindow : public ShopDelayWindow {
public:
    enum class TopMenuPressBtn { None = 0, Buy = 1, Sell = 2 };

    static void Describe(engine::Class<iTopMenuWindow>& c);

    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
    void PressBuyBtn() { pressBtn = TopMenuPressBtn::Buy; }
    void PressSellBtn() { pressBtn = TopMenuPressBtn::Sell; }
    TopMenuPressBtn PressBtn() const { return pressBtn; }

private:
    TopMenuPressBtn pressBtn = TopMenuPressBtn::None;
};

/// The heading of the shop's lists. It slides by its second tween.
class iTitleWindow : public ShopDelayWindow {
public:
    static constexpr int kSlide = 1;

    static void Describe(engine::Class<iTitleWindow>& c) { c.Base<ShopDelayWindow>(); }
    /// Slides in with a common message as its heading.
    bool OpenTitle(int titleMessage);
};

}  // namespace kx
