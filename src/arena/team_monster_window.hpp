#pragma once

#include <array>
#include <memory>

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_checkbox.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

class TeamInfomation;
class StockMonsterProfile;

/// The list of the monster team's stock, four entries a page over at most three pages, with a sort window. In organise
/// mode it lists what the team being edited may take (the other team's members left out, the edited team's marked and
/// pressed) with values without the combined bonus; otherwise every stocked monster, team members starred, with it.
class TeamMonsterWindow : public ListWindowBase {
public:
    /// A tapped stock entry: its monster id and its place on the page, 0 to 3.
    using StockMonsterListDelegate = engine::Delegate<void(int, int)>;
    /// The sort window was shown (true) or hidden.
    using SwitchedSortWindowDelegate = engine::Delegate<void(bool)>;

    static constexpr int kEntryCount = 12;
    static constexpr int _perPageNum = 4;
    static constexpr int kStockCaption = 64075, kAllCaption = 64141, kTeamCaption = 64179;
    static constexpr int kDefaultSortMessage = 64152, kSortMessageBase = 64000;
    static constexpr std::string_view kOrganizeMark = "_check", kPlainMark = "_checkStar";

    enum ListIndex {
        LabelStockNum = 0,
        LabelListName = 1,
        LabelNum01 = 2,
        LabelSort = 14,
        LabelNoMonster = 15,
        TweenNoMonster = 2,
        TweenClip = 3,
        TweenSortWindow = 4,
        ChildStock01 = 0,
        ButtonMonster01 = 0,
        ButtonSort = 12,
        CircularList = 0,
        AreaItemPanel = 3,
    };
    enum StockIndex {
        LabelName = 0,
        LabelTribeName = 1,
        LabelGroupName = 2,
        LabelHp = 3,
        LabelMp = 4,
        LabelAttack = 5,
        LabelDefence = 6,
        LabelSpeed = 7,
        TweenCheck = 1,
    };
    enum DescIndex { Label = 0, ButtonDecide = 0, Tween = 0 };

    static void Describe(engine::Class<TeamMonsterWindow>& c);

    void Init() override;
    void Dispose() override;
    void MoveWindow(bool sw) override;
    void TwiceTapItem() override;

    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info) { _teamInfo = std::move(info); }
    /// Loads and sorts the stock list and binds its buttons.
    void BeginSetting();
    void SetStockMonsterListDelegate(StockMonsterListDelegate callback) { _stockMonsterListDelegate = callback; }
    void SetSwitchedSortWindowMethod(SwitchedSortWindowDelegate callback) { _switchedSortWindowMethod = callback; }
    void SetListNameIsStock() { SetListName(kStockCaption); }
    void SetListNameIsAllMonster() { SetListName(kAllCaption); }
    void SetListNameIsTeamMonster() { SetListName(kTeamCaption); }
    /// Refills the list. The first page comes in at once or animated; `isPageStartCurrent` keeps the page shown, or
    /// the one before when the list has become a page shorter.
    void UpdateStockMonsterList(bool isPageStartImmediate, bool isPageStartCurrent, bool isLoadList);
    void SetCheckMark(int monsterId, bool isCheckMark, bool pressListButton);
    void SetCanSelectButtonAll(bool canSelect);
    /// Greys the listed entries, or makes them usable; with `excludeSelected` the marked ones stay usable. Nothing
    /// while the sort window is open.
    void SetEnableMonsterButton(bool enable, bool excludeSelected);
    void CancelSelectedButton(int index, bool immediate);
    void ShowSortWindow(bool isShow);
    void PressSortButton() { ShowSortWindow(!_isShowSortWindow); }
    void PressDecideButton();
    void PressStockList(int index);
    void PressStockList0() { PressStockList(0); }
    void PressStockList1() { PressStockList(1); }
    void PressStockList2() { PressStockList(2); }
    void PressStockList3() { PressStockList(3); }
    void MoveFinishCallback() { IsMove = false; }
    void SetTransFormParent(engine::Object* parent);
    void RevertTransFormParent();
    /// Entry part k, or null.
    PrefabChildTag* GetChild(int index) const;

    bool IsNoExistMonster() const { return _isNoExistMonster; }
    bool IsShowSortWindow() const { return _isShowSortWindow; }
    int StockNum() const { return _stockNum; }
    engine::Object* hideColliderObject() const { return _hideColliderObject.get(); }
    void set_hideColliderObject(engine::Object* target) { _hideColliderObject = target; }
    /// Whether entry `index` shows its mark.
    bool IsMarked(int index) const;

    bool isOrganizeWindow = false;
    int teamId = 0;
    bool IsMove = false;

protected:
    void PostCreate() override;

private:
    void SetListName(int message);
    void SetStockNumLabel();
    void SetSortCategoryLabel();
    void SetShowNoExist(bool isExist);
    void SetAllList();
    void SetShowButton();
    void SetOneOfListLabel(int index);
    void SetStartPage(int previous, int pages, bool isPageStartImmediate, bool isPageStartCurrent);
    engine::UILabel* WindowLabel(int index) const;
    const StockMonsterProfile* ProfileAt(int index) const;

    Link<engine::Object> _defalutParent;
    std::shared_ptr<TeamInfomation> _teamInfo;
    int _stockNum = 0;
    int _lastSortCursor = 0;
    bool _isNoExistMonster = false;
    bool _isShowSortWindow = false;
    Link<engine::Object> _hideColliderObject;
    std::array<Link<engine::UISprite>, kEntryCount> _checkMarkSprite;
    std::array<Link<engine::UICheckbox>, kEntryCount> _selectedStateCheckBox;
    SwitchedSortWindowDelegate _switchedSortWindowMethod;
    StockMonsterListDelegate _stockMonsterListDelegate;
};

}  // namespace kx
