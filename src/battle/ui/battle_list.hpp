#pragma once

#include <array>
#include <vector>

#include "battle/ui/battle_list_result.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/list_window_base.hpp"
#include "ui/framework/ui_common_specification03.hpp"

namespace engine {
class BoxCollider;
}

namespace kx {

class CMessage;
class ListAndCharaSelectWindow;
class PageCountManager;

/// The action buttons under a battle list: one button, or a pair, each with its caption, touch box and colour tween.
class BattleListButtons : public engine::Component {
public:
    enum class Style { None = 0, Button1 = 1, Button2 = 2 };
    enum No { _1 = 0, _2 = 1, _3 = 2, Num = 3 };
    /// The button sets of the item list.
    enum class DescStyle { None, Use, Equip, Unequip, Change, Pray, Equip_Use, Unequip_Use };

    static void Describe(engine::Class<BattleListButtons>&) {}

    void Init(Link<PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> prefabChildTag);
    /// Shows the single button or the pair. Any style is stored, a wrong one as it is.
    void SetDecideButtonArrangement(Style bstyle);
    /// The invoke of the button that a second tap on a row presses: -1 for none.
    int GetLeftButtonInvokeIndex() const;
    /// Greys every button and makes that one untouchable.
    void DisableDisp(int btnNo);
    void ResetDisp();
    void SetActive(bool active);
    /// Hides all three buttons.
    void HideAll();
    Style style() const { return _style; }

    Link<PrefabTag> PrefabTag;
    std::vector<Link<PrefabChildTag>> PrefabChildTag;

private:
    void PlayTween(int index, bool forward) const;

    Link<engine::Object> _rootObj;
    ColorChanger _darker;
    std::array<Link<engine::BoxCollider>, Num> _colliders;
    std::array<Link<engine::UITweener>, Num> _tweenColors;
    Style _style = Style::None;
};

/// What the battle's lists of spells, skills, items and tactics share: one member's pages in the two item panels of
/// the list-and-character window, the description of the touched row, the page controls, the action buttons, and the
/// shared result. The lists draw on the window's stored object; their own objects only carry them.
class BattleListBase : public ListWindowBase {
public:
    static constexpr int MSG_ID_USE = 300, MSG_ID_EQUIP = 301, MSG_ID_REMOVE = 302, MSG_ID_CHANGE = 303;
    static constexpr int MSG_ID_PRAY = 315;
    static constexpr int kButtonMessages = 60000;  // + one of the above

    static void Describe(engine::Class<BattleListBase>& c);

    using GUIWindow::Init;
    /// Opens the list for a party order on the window's parts.
    void Init(int order, Link<kx::PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> childTags,
              Ref<BattleListResult> result, Link<PageCountManager> pageCounter);
    /// The selected row counted across pages.
    int GetIndexInAllPage();
    engine::UILabel* GetDescriptionLabelList() const;
    engine::UILabel* GetDescriptionLabelPartySelect() const;
    /// The message engines on the list's description and on the party selector's; null without the label.
    Ref<CMessage> GetDescriptionCMessageList() const;
    Ref<CMessage> GetDescriptionCMessagePartySelect() const;
    void SetDescriptionArea();
    void ShowDescriptionWindow(bool show) override;
    void ShowWhat(bool show) override;
    /// The text of an empty list, with the member's name in its HP colour.
    void SetNoItemLabelText(BattleCommand cmd);
    void SetupCircularList(int totalLogicalPage, int totalPhysicalPage);
    void UpdateCursorIndex(int index);
    void SetItemList(int /*opt*/) override {}
    void Dispose() override { ListWindowBase::Dispose(); }

    virtual void InitFontColorByRate() { commonSpec03 = UICommonSpecification03(); }
    virtual void SetFontColorByRate(float rate);
    virtual void ResetFontColorByRate() { SetFontColorByRate(1.0f); }
    virtual int PageMax() const { return 0; }
    virtual void InitInner() {}
    virtual void WhenPageChange(bool /*forward*/, int /*physicalPage*/, int /*logicalPage*/) {}

    void WhenMoveBack(int current, int num, int physicalPage, int logicalPage);
    void WhenMoveForward(int current, int num, int physicalPage, int logicalPage);
    /// The panel in view.
    UIAreaItemPanelRadioButton* CurrentAreaItemPanel() const;
    /// Makes a panel the current one for the row operations of the list framework.
    void BindPanel(UIAreaItemPanelRadioButton* panel);
    int GetCharIndex() override { return PlayerOrder; }

    Link<ListAndCharaSelectWindow> LabelWindow;
    int PlayerOrder = 0;
    int UnitID = -1;
    int ItemNumInPage = 0;
    int ValidAreaItemNum = 0;
    std::vector<Link<kx::PrefabChildTag>> PrefabChildTag;
    Link<kx::PrefabTag> HostTag;
    Ref<BattleListResult> Result = MakeRef<BattleListResult>();
    std::vector<Link<UIAreaItemPanelRadioButton>> AreaItemPanels;
    bool IsShowDescriptionWindow = false;
    UICommonSpecification03 commonSpec03;

protected:
    /// The MP the member now has.
    static int CurrentMp(int unit);
    /// What an action costs the member, after the member's own MP rules.
    int GetUseMp(int actionId) const;
    bool MPIsNotEnough(int actionId) const { return CurrentMp(UnitID) < GetUseMp(actionId); }
    /// The rows over all pages that hold an entry.
    static int CountFilledRows(const ListPageData* data);
    /// A row of a spell or skill list lights: its description shows in place of the prompt, unless the list has
    /// decided.
    void ActiveActionItem();
    /// Presses the button that a second tap on a row stands for, if there is one.
    void PressLeftButton(const BattleListButtons* buttons);
    /// Gives an action button its caption (a number from 60000) and the operation of this list that it calls.
    void SetActionButton(int labelIndex, int invokeIndex, int message, std::string_view method);
    /// The one "Use" button of a selected spell or skill row, calling PressButtonUse, greyed when the row cannot be
    /// used.
    void SetUseButtonStyle(BattleListButtons* buttons, bool canUse);
    engine::UILabel* ChildLabel(int child, int index) const;
    engine::UITweener* ChildTween(int child, int index) const;
    /// The party order's cursor records of this list, made on first use.
    void InitRecords(std::array<Ref<CursorRecordData>, 4>& records, int type);
    /// The cursor of the record: checked against the list and mended, or chosen when there is none.
    void PlaceCursor(AbstractGetSetListPage& page, CursorRecordData& record);
    /// Fills panel 0 with the record's page, and brings it in as that page.
    void ShowRecordPage(AbstractGetSetListPage& page, const CursorRecordData& record,
                        AbstractGetSetListPage::SetBlankPage blank);
    /// Fills the arriving panel; a row that had been selected selects row 0 of the new page.
    void FillArrivingPage(AbstractGetSetListPage& page, int physicalPage, int logicalPage,
                          AbstractGetSetListPage::SetBlankPage blank);
    /// Empties the place for a cost on each row of the panel, which the lists share: the spell and skill pages write
    /// their costs there as they fill it, and the others leave it empty.
    static void ClearRowCosts(UIAreaItemPanelRadioButton& panel);
};

}  // namespace kx
