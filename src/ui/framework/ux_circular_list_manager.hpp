#pragma once

#include "ui/framework/circular_page_manager.hpp"
#include "ui/framework/page_counter.hpp"
#include "ui/framework/ux_circular_page.hpp"

namespace kx {

class FlickArea;

/// Takes the page before the change, the number of pages, the panel to fill and the page to fill it with.
using WhenChangePage = engine::Delegate<void(int, int, int, int)>;
/// Takes the page and the number of pages.
using DelegatePageNum = engine::Delegate<void(int, int)>;

/// Shows any number of (logical) pages on a small ring of (physical) panels, which its screen refills as they arrive.
/// It knows its panels from its start on. A screen sets the move delegates and the page counts, then calls
/// ResetPageManager, RestartInitialPanel and InitPageNum.
class UxCircularListManager : public engine::Component {
public:
    static void Describe(engine::Class<UxCircularListManager>& c);

    void SetLogicalPageNum(int pageNum) { logicalPageManager.SetPageNum(pageNum); }
    void SetPhysicalPageNum(int pageNum) { physicalPageManager.SetPageNum(pageNum); }
    void ResetPageManager(bool logicalSw = true, bool physicalSw = true);

    int totalPanelCount() const { return logicalPageManager.totalPageNum; }
    int currentPanelIndex() const { return logicalPageManager.currentPage; }
    int totalPysicalPanelCount() const { return physicalPageManager.totalPageNum; }
    int currentPhysicalPanelIndex() const { return physicalPageManager.currentPage; }

    // The page counter; all of it is skipped without one.

    void SetUICommonSpecification09(Link<IUICommonSpecification09> targetObject) { pageCountManager = targetObject; }
    Link<IUICommonSpecification09> GetUICommonSpecification09() const { return pageCountManager; }
    void InitPageNum(PageCounter::ControlOtherDelegate dfunc = {}, PageCounter::PageNumberDisp dispType = {},
                     PageCounter::IsEnableDispDelegate iedfunc = {},
                     PageCounter::PageCounterActiveObjectDelegate pcaodFunc = {});
    void PausePageCountManager(bool sw);
    void SetDelegatPageNum(DelegatePageNum method) { delegatePageNum = std::move(method); }
    /// Tells the delegate and the counter the current page.
    void SetPageNum();

    // Turning.

    /// False with fewer than two pages or panels. `reverseMove` swaps the directions of the slides.
    bool MoveForward(bool reverseMove);
    bool MoveBack(bool reverseMove);
    /// For page changers: reversed, and a refusal calls the no-move delegate.
    bool MoveForward();
    bool MoveBack();

    // The move delegates run before the slides start.
    void SetDelegateWhenMoveForward(WhenChangePage method) { moveForward = std::move(method); }
    void SetDelegateWhenMoveBack(WhenChangePage method) { moveBack = std::move(method); }
    void SetDelegateWhenNoMoveForward(WhenChangePage method) { noMoveForward = std::move(method); }
    void SetDelegateWhenNoMoveBack(WhenChangePage method) { noMoveBack = std::move(method); }
    void CallDelegateWhenMoveForward() const { Notify(moveForward); }
    void CallDelegateWhenMoveBack() const { Notify(moveBack); }
    void CallDelegateWhenNoMoveForward() const { Notify(noMoveForward); }
    void CallDelegateWhenNoMoveBack() const { Notify(noMoveBack); }

    // Panels.

    Link<UxCircularPage> CurrentPanel() const { return curPanel; }
    /// Null outside the ring.
    Link<UxCircularPage> GetCircularPage(int page) const;
    void SetCurPanel(int index) { curPanel = GetCircularPage(index); }

    /// Slides a panel in as that page, without a move delegate. Nothing for a null panel.
    void BringInInitialPanel(UxCircularPage* newPanel, int newLogicalIndex);
    void RestartInitialPanel() { BringInInitialPanel(initialPanel, 0); }
    void RestartInitialPanel(UxCircularPage* bringPage, int newPageIndex) {
        BringInInitialPanel(bringPage, newPageIndex);
    }
    void RestartInitialPanelImmediate() { RestartInitialPanelImmediate(initialPanel, 0); }
    void RestartInitialPanelImmediate(UxCircularPage* bringPage, int newPageIndex);

    // These leave the page counts as they are.
    void AddChild(const engine::Object& go);
    void RemoveChild(const engine::Object& go);
    void MakeChild(engine::Object& go);

    Link<UxCircularPage> initialPanel;
    bool deactivateAllButInitialAtStart = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SortPanels();
    void SetUpFlickArea();
    void Notify(const WhenChangePage& method) const;
    void Slide(bool forward);

    Link<FlickArea> flickArea;
    CircularPhysicalPageManager physicalPageManager;
    CircularPageManager logicalPageManager;
    Link<IUICommonSpecification09> pageCountManager;
    DelegatePageNum delegatePageNum;
    WhenChangePage moveBack, moveForward, noMoveBack, noMoveForward;
    std::vector<Link<UxCircularPage>> panels;
    Link<UxCircularPage> curPanel;
};

/// Shows a list's page and page count in a label.
class UxCircularListPageNum : public engine::Component {
public:
    using PageStyle = PageCounter::PageStyle;

    static void Describe(engine::Class<UxCircularListPageNum>& c);

    void SetPageNum(int current, int total) { textField->set_text(SetPageNumString(current, total)); }
    const std::string& SetPageNumString(int current, int total) {
        return pageString = PageCounter::SetPageNumString(current, total);
    }

    Link<UxCircularListManager> circularList;
    PageStyle style = PageStyle::Default;
    Link<engine::UILabel> textField;

private:
    void OnStart() override;

    std::string pageString;
};

}  // namespace kx
