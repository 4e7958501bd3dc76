#pragma once

#include "facility/shop_delay_window.hpp"

namespace engine {
class UIDraggablePanel;
}

namespace kx {

class UxCircularListManager;

/// The window of the communication screen. The title also uses its common sub-window, a message over OK, yes and no
/// buttons, a waiting display or the menu buttons, for its own notices. A button press stays until a reader clears it.
class CommunicationWindow : public ShopDelayWindow {
public:
    enum class ePressBtn {
        None = 0,
        InputBase = 1,
        InputDecide = 2,
        CommonOK = 3,
        CommonYes = 4,
        CommonNo = 5,
        CommonTopInput = 6,
        CommonTopGet = 7,
        CommonTopGameInfo = 8,
        CommonTopCloud = 9,
        CommonCloudSave = 10,
        CommonCloudLoad = 11,
        SelectDecide = 12,
    };
    enum class eCommonWindowType { None = -1, OK = 0, YesNo = 1, Load = 2, Top = 3, Num = 4 };

    // Places in the window's lists.
    enum eListIndex {
        Tween_In_CodeDisplayWindow = 0,
        Tween_In_CodeInputWindow = 1,
        Tween_In_CommonWindow = 2,
        Tween_In_SelectDataWindow = 3,
        Child_CodeDisplayWindow = 0,
        Child_CodeInputWindow = 1,
        Child_CommonWindow = 2,
        Child_SelectDataWindow = 3,
        TweenSpecial_CommonTopToEazy = 0,
        TweenSpecial_CommonTopToCloud = 1,
        TweenSpecial_CommonEazyToCloud = 2,
    };
    // Places in the common sub-window's lists.
    enum eCommonListIndex {
        Text_Message = 0,
        Text_BtnOK = 1,
        Text_BtnYes = 2,
        Text_BtnNo = 3,
        Text_NowLoading = 4,
        Text_None = 5,
        Text_BtnTopInput = 6,
        Text_BtnTopGet = 7,
        Text_BtnTopGameInfo = 8,
        Text_BtnTopCloud = 9,
        Text_BtnCloudSave = 10,
        Text_BtnCloudLoad = 11,
        Tween_In_BtnOK = 0,
        Tween_In_BtnYesNo = 1,
        Tween_In_NowLoading = 2,
        Tween_In_BtnTop = 3,
        Tween_Scale_Window = 12,
        Invoke_BtnOK = 0,
        Invoke_BtnYes = 1,
        Invoke_BtnNo = 2,
        Invoke_None = 3,
        Invoke_BtnTopInput = 4,
        Invoke_BtnTopGet = 5,
        Invoke_BtnTopGameInfo = 6,
        Invoke_BtnTopCloud = 7,
        Invoke_BtnCloudSave = 8,
        Invoke_BtnCloudLoad = 9,
    };

    // The code list's rows, the received items and their rows.
    static constexpr int DISP_CODE_MAX = 20;
    static constexpr int DISP_CODE_NUM = 3;
    static constexpr int GET_ITEM_MAX = 10;
    struct DispCodeInfo {
        std::optional<std::string> campaignTitle;
        std::optional<std::string> campaignInfo;
        std::optional<std::string> campaignCode;
    };
    struct ItemInfo {
        int id = 0;
        int num = 0;
    };
    // Places in the code list's and the save-slot choice's lists.
    enum eCodeDisplayListIndex { Child_Contents = 0 };
    enum eContentsListIndex { Child_ClipScroll = 0, Child_SlideBar = 1 };
    enum eClipScrollListIndex { Text_Label01 = 0, Text_Title01 = 20, Text_Ex01 = 40, Invoke_Btn01 = 0 };
    enum eSelectDataListIndex {
        Text_SelectMessage = 0,
        Text_SelectBtnDecide = 1,
        Text_SubMessage = 2,
        Tween_BtnNextBack = 0,
        Invoke_SelectBtnDecide = 0,
        Child_SaveData1 = 0,
        Child_SaveData2 = 1,
        Child_ItemList = 2,
        TweenSpecial_SetItemNum02 = 0,
        TweenSpecial_SetItemNum10 = 8,
    };
    enum eSaveDataListIndex { Text_Name = 0, Text_Time = 1, Text_Place = 2 };
    enum eItemListListIndex { Text_Name01 = 0, Text_Value01 = 10, Text_X01 = 20 };

    static void Describe(engine::Class<CommunicationWindow>& c);

    /// Binds the buttons; may run many times.
    void Init() override;

    Link<PrefabChildTag> GetTagCodeDisplayWindow() const { return GetPrefabChild(Child_CodeDisplayWindow); }
    Link<PrefabChildTag> GetTagCodeInputWindow() const { return GetPrefabChild(Child_CodeInputWindow); }
    Link<PrefabChildTag> GetTagCommonWindow() const { return GetPrefabChild(Child_CommonWindow); }
    Link<PrefabChildTag> GetTagSelectDataWindow() const { return GetPrefabChild(Child_SelectDataWindow); }

    // Each slides a sub-window in (true) or out.
    void MoveCodeDisplayWindow(bool in) { PlayWindowTween(Tween_In_CodeDisplayWindow, in); }
    void MoveCodeInputWindow(bool in) { PlayWindowTween(Tween_In_CodeInputWindow, in); }
    void MoveCommonWindow(bool in) { PlayWindowTween(Tween_In_CommonWindow, in); }
    void MoveSelectDataWindow(bool in) { PlayWindowTween(Tween_In_SelectDataWindow, in); }
    void MoveOutWindowAll();
    /// No sub-window is more than 1% slid in.
    bool IsClosedWindowAll() const;

    /// Shows the buttons of one type and hides the others'; every type but Top gives the window its full size back.
    void SetTypeCommonWindow(eCommonWindowType type);
    void SetScaleCommonWindow(bool small);
    void SetTopButtonCommonWindow(bool serverReachable);
    void SetCloudMenuCommonWindow(bool forward, bool serverReachable);

    ePressBtn PressBtn() const { return m_pressBtn; }
    void set_PressBtn(ePressBtn button) { m_pressBtn = button; }
    void ClearPressBtn() { m_pressBtn = ePressBtn::None; }

    // What the buttons call.
    void PressInputBase(int index);
    void PressInputDecide() { m_pressBtn = ePressBtn::InputDecide; }
    void PressCommonOK() { m_pressBtn = ePressBtn::CommonOK; }
    void PressCommonYes() { m_pressBtn = ePressBtn::CommonYes; }
    void PressCommonNo() { m_pressBtn = ePressBtn::CommonNo; }
    void PressCommonTopInput() { m_pressBtn = ePressBtn::CommonTopInput; }
    void PressCommonTopGet() { m_pressBtn = ePressBtn::CommonTopGet; }
    void PressCommonTopGameInfo() { m_pressBtn = ePressBtn::CommonTopGameInfo; }
    void PressCommonTopCloud() { m_pressBtn = ePressBtn::CommonTopCloud; }
    void PressCommonCloudSave() { m_pressBtn = ePressBtn::CommonCloudSave; }
    void PressCommonCloudLoad() { m_pressBtn = ePressBtn::CommonCloudLoad; }
    void PressSelectDecide() { m_pressBtn = ePressBtn::SelectDecide; }
    /// Which code field was tapped last, 0 to 3.
    int GetLastTappedFrameCodeInput() const { return m_lastTappedInputBase; }

    Link<PrefabChildTag> GetTagContents() const;
    Link<PrefabChildTag> GetTagClipScroll() const;
    Link<PrefabChildTag> GetTagSlideBar() const;
    Link<PrefabChildTag> GetTagItemList() const;

    /// Drops an entry with a text missing, and any beyond 20.
    void AddDispCode(DispCodeInfo info);
    void ClearDispCode() { m_listDispCode.clear(); }
    int GetNumDispCode() const { return static_cast<int>(m_listDispCode.size()); }
    void SetContentsCodeDisplayWindow();
    void ClearContentsCodeDisplayWindow();
    /// Drops any beyond 10.
    void AddGetItem(ItemInfo item);
    void ClearGetItem() { m_listGetItem.clear(); }
    int GetNumGetItem() const { return static_cast<int>(m_listGetItem.size()); }
    const std::vector<ItemInfo>& GetItems() const { return m_listGetItem; }
    void SetItemListSelectDataWindow();
    void ClearItemListSelectDataWindow();

    // The save-slot choice: the logs 0 to 2 that hold a game, as Init found them.
    void ResetSelectSaveDataIndex();
    /// Fills a slot page; false, with the page cleared, for a log that holds no game or cannot be read.
    bool SetSaveDataInfo(int slot, int page);
    void WhenChangeSelectSaveSlot(int current, int count, int physicalPage, int logicalPage);
    /// The log on show; -1 when none holds a game.
    int GetCurrentSaveSlot() const;
    int GetNumEnableSabeSlot() const { return static_cast<int>(m_listEnableSaveSlot.size()); }
    void SetEnabledSelectDataDecideButton(bool enable);
    void SetEnabledSelectSubMessage(bool enable);
    void SetEnabledSelectArrowButton(bool enable);
    void SetEnabledInputDecideButton(bool enable);
    void SetFocusCodeInputField(bool focus);
    bool IsFocusCodeInputField() const { return m_isFocusCodeInputField; }
    void SetDispBG(bool show);

private:
    void PlayWindowTween(int index, bool forward) const;
    void PlayTween(engine::UITweener* tween, bool forward) const;
    void Bind(const PrefabTagBase& tag, int index, std::string_view method);

    void OnDestroyInner() override;

    ePressBtn m_pressBtn = ePressBtn::None;
    int m_lastTappedInputBase = 0;
    std::vector<DispCodeInfo> m_listDispCode;
    std::vector<ItemInfo> m_listGetItem;
    std::vector<int> m_listEnableSaveSlot;
    int m_currentSaveSlotIndex = 0;
    int m_currentPageIndex = 0;
    bool m_isFocusCodeInputField = false;
    // The paged list of the log choice, which reports the log on show, and the scroll panel of the code rows.
    Link<UxCircularListManager> m_saveDataCircularListManager;
    Link<engine::UIDraggablePanel> m_dispCodeDraggablePanel;
};

}  // namespace kx
