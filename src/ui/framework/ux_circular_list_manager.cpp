/*
 * Steps through a ring of panels by flick or by call. Two counters move together: the physical one
 * picks the panel to show, the logical one gives the page number that is reported. A move advances
 * both, calls its delegate, and lets Slide exchange the panels and publish the number through
 * SetPageNum. OnStart has to collect and sort the panels and fill the counters first.
 */
#include "ui/framework/ux_circular_list_manager.hpp"

#include "app/input/flick_area.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr int kForwardChanger = 0, kBackChanger = 1;

}  // namespace

void UxCircularListManager::Describe(engine::Class<UxCircularListManager>& c) {
    c.Field("initialPanel", &UxCircularListManager::initialPanel);
    c.Field("deactivateAllButInitialAtStart", &UxCircularListManager::deactivateAllButInitialAtStart);
    c.Operation("MoveForward", [](UxCircularListManager& list) { list.MoveForward(); });
    c.Operation("MoveBack", [](UxCircularListManager& list) { list.MoveBack(); });
}

void UxCircularListManager::OnStart() {
    panels = object().GetAllInTree<UxCircularPage>(engine::Search::InactiveToo);
    SortPanels();
    for (auto* counter : std::array<CircularPageManager*, 2>{&physicalPageManager, &logicalPageManager}) {
        // A counter that already has a total keeps it, so the logical list can be given a
        // different length from the number of panels.
        if (counter->totalPageNum != 0) continue;
        counter->AddPage(engine::Count(panels));
        counter->ResetPageManager();
    }
    if (initialPanel) curPanel = initialPanel;
    if (deactivateAllButInitialAtStart) {
        for (const auto& panel : panels) {
            if (panel != curPanel) panel->object().set_active(false);
        }
    }
    // Needs curPanel, so it has to follow the choice of the initial panel.
    SetUpFlickArea();
    UIDebug::Log("panel count=", totalPanelCount());
}

void UxCircularListManager::SetUpFlickArea() {
    flickArea = object().Get<FlickArea>();
    if (!flickArea || !curPanel) return;
    // The end point of the bring-in tween is where a shown panel rests; the flick area is shifted
    // there, converted from layout units to real pixels.
    const Vec2 shownAt = engine::At(curPanel->tweenPageMove, PAGE_MOVE_MODE::BringInForward)->to;
    const Vec2 pixels = shownAt * TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen();
    flickArea->OffsetPosition(pixels.x, pixels.y);
}

void UxCircularListManager::OnUpdate() {
    UIFlickDir direction{};
    if (!flickArea || !flickArea->IsFlick(direction)) return;
    const bool forward = direction == UIFlickDir::Left;
    // Flicks that are neither left nor right are ignored.
    if (!forward && direction != UIFlickDir::Right) return;
    forward ? MoveForward(true) : MoveBack(true);
    if (pageCountManager) pageCountManager->ActPageChanger(forward ? kForwardChanger : kBackChanger, 0);
}

void UxCircularListManager::ResetPageManager(bool logicalSw, bool physicalSw) {
    if (logicalSw) logicalPageManager.ResetPageManager();
    if (physicalSw) physicalPageManager.ResetPageManager();
}

void UxCircularListManager::InitPageNum(PageCounter::ControlOtherDelegate dfunc, PageCounter::PageNumberDisp dispType,
                                        PageCounter::IsEnableDispDelegate iedfunc,
                                        PageCounter::PageCounterActiveObjectDelegate pcaodFunc) {
    if (pageCountManager) pageCountManager->InitPageCounter(totalPanelCount(), dfunc, dispType, iedfunc, pcaodFunc);
}

void UxCircularListManager::PausePageCountManager(bool sw) {
    if (pageCountManager) pageCountManager->EnablePausePageChanger(sw);
}

void UxCircularListManager::SetPageNum() {
    delegatePageNum(currentPanelIndex(), totalPanelCount());
    if (pageCountManager) pageCountManager->SetPageCurrentIndex(currentPanelIndex());
}

void UxCircularListManager::Notify(const WhenChangePage& method) const {
    method(logicalPageManager.oldPage, totalPanelCount(), currentPhysicalPanelIndex(), currentPanelIndex());
}

bool UxCircularListManager::MoveForward(bool reverseMove) {
    // The logical counter is asked first, so at a limit of the page numbers the panels stay where
    // they are.
    if (!logicalPageManager.MoveForward()) return false;
    UIDebug::Log("MoveForward");
    if (!physicalPageManager.MoveForward()) return false;
    CallDelegateWhenMoveForward();
    // The flag turns round the animation, not the page order: with true the index goes forward
    // while the panels play their back transitions.
    Slide(!reverseMove);
    return true;
}

bool UxCircularListManager::MoveBack(bool reverseMove) {
    if (!logicalPageManager.MoveBack()) return false;
    UIDebug::Log("MoveBack");
    if (!physicalPageManager.MoveBack()) return false;
    CallDelegateWhenMoveBack();
    Slide(reverseMove);
    return true;
}

bool UxCircularListManager::MoveForward() {
    // This overload adds the delegate for a refused move. Flicks call the other one directly and
    // do not trigger it.
    const bool moved = MoveForward(true);
    if (!moved) CallDelegateWhenNoMoveForward();
    return moved;
}

bool UxCircularListManager::MoveBack() {
    const bool moved = MoveBack(true);
    if (!moved) CallDelegateWhenNoMoveBack();
    return moved;
}

void UxCircularListManager::Slide(bool forward) {
    using enum PAGE_MOVE_MODE;
    // Relies on the physical counter having just moved. Going from page 1 to 2, curPanel is first
    // set to 1 for the dismissal, then to 2 for the entrance, where it stays.
    SetCurPanel(physicalPageManager.oldPage);
    if (curPanel) curPanel->StartTransition(forward ? DismissForward : DismissBack);
    SetCurPanel(physicalPageManager.currentPage);
    if (curPanel) curPanel->StartTransition(forward ? BringInForward : BringInBack);
    SetPageNum();
}

Link<UxCircularPage> UxCircularListManager::GetCircularPage(int page) const {
    return engine::HasIndex(panels, page) ? panels[page] : nullptr;
}

void UxCircularListManager::BringInInitialPanel(UxCircularPage* newPanel, int newLogicalIndex) {
    if (!newPanel) return;
    if (curPanel) curPanel->StartTransition(PAGE_MOVE_MODE::DismissForward);
    curPanel = newPanel;
    // OnStart may have deactivated this panel, so it is activated before its transition starts.
    if (deactivateAllButInitialAtStart) newPanel->object().set_active(true);
    newPanel->StartTransition(PAGE_MOVE_MODE::BringInForward);
    // The panel's own index places the physical counter, while the caller chooses the logical
    // page. INVALID_PAGE as the second argument stands for having no page to come from.
    physicalPageManager.InitCurrentPage(newPanel->index, CircularPageManager::INVALID_PAGE);
    logicalPageManager.InitCurrentPage(newLogicalIndex, CircularPageManager::INVALID_PAGE);
    SetPageNum();
}

void UxCircularListManager::RestartInitialPanelImmediate(UxCircularPage* bringPage, int newPageIndex) {
    const auto setImmediate = [this](bool immediate) {
        for (const auto& panel : panels) {
            if (panel) panel->tweenImmediate = immediate;
        }
    };
    // Set on all panels because the outgoing and the incoming one both start a transition in the
    // call below; cleared afterwards so that later moves are not affected.
    setImmediate(true);
    BringInInitialPanel(bringPage, newPageIndex);
    setImmediate(false);
}

void UxCircularListManager::SortPanels() {
    // Empty links must go first, as the comparison dereferences both sides. Panels with equal
    // indices keep their order.
    std::erase(panels, nullptr);
    std::ranges::stable_sort(panels,
                             [](const auto& a, const auto& b) { return UxCircularPage::CompareIndices(*a, *b) < 0; });
}

void UxCircularListManager::AddChild(const engine::Object& go) {
    const auto panel = go.Get<UxCircularPage>();
    // Objects without a page and panels already listed are ignored, so a repeated call does no
    // harm to the order.
    if (!panel || std::ranges::count(panels, panel.get(), &Link<UxCircularPage>::get) > 0) return;
    // Changes the list alone; the totals of the page counters stay as they were.
    panels.push_back(panel);
    SortPanels();
}

void UxCircularListManager::RemoveChild(const engine::Object& go) {
    // Takes the panel off the list but leaves the object under its parent.
    if (const auto panel = go.Get<UxCircularPage>()) std::erase(panels, panel.get());
}

void UxCircularListManager::MakeChild(engine::Object& go) {
    AddChild(go);
    go.SetParentKeepWorld(&object());
}

void UxCircularListPageNum::Describe(engine::Class<UxCircularListPageNum>& c) {
    c.Field("circularList", &UxCircularListPageNum::circularList);
    c.Field("style", &UxCircularListPageNum::style);
    c.Field("textField", &UxCircularListPageNum::textField);
}

void UxCircularListPageNum::OnStart() {
    // From here on each SetPageNum of the list, after a move or a newly brought in panel, also
    // reaches this object.
    if (circularList) circularList->SetDelegatPageNum({this, &UxCircularListPageNum::SetPageNum});
}

}  // namespace kx
