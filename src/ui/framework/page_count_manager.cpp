/*
 * Turns the parts linked in its fields into a working PageCounter and forwards page changes,
 * presses and pauses to it. Init has to run first; before it the other calls find an empty
 * optional and return. A press makes a round trip: StartActionPageChanger hands the changer's
 * animation the name of a stop operation, and when the animation ends that operation, registered
 * in Describe, puts the changer back to rest.
 */
#include "ui/framework/page_count_manager.hpp"

#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

// Entry i is both the operation registered for changer i and the message its animation sends, so
// the order must follow dispPageChanger and there must be at least kChangerCount entries.
constexpr std::array finishFuncStringTBL{"StopActionPageChanger0", "StopActionPageChanger1"};

}  // namespace

void PageCountManager::Describe(engine::Class<PageCountManager>& c) {
    using Self = PageCountManager;
    c.Field("circularList", &Self::circularList);
    c.Field("dispPageChanger", &Self::dispPageChanger);
    c.Field("dispPageNumLabel", &Self::dispPageNumLabel);
    c.Field("style", &Self::style);
    c.Field("dispPagePointParent", &Self::dispPagePointParent);
    c.Field("dispPagePointCenterPos", &Self::dispPagePointCenterPos);
    c.Field("dispPagePoint", &Self::dispPagePoint);
    c.Field("dispPageFrame", &Self::dispPageFrame);
    for (int index = 0; index < PageCounter::kChangerCount; ++index) {
        c.Operation(finishFuncStringTBL[index], [index](Self& self) {
            if (self.pageCounter) self.pageCounter->ActPageChanger(index, PageCounter::kActStop, nullptr, "");
        });
    }
}

void PageCountManager::OnStart() {
    if (circularList) circularList->SetUICommonSpecification09(this);
}

void PageCountManager::Init(int total, PageCounter::ControlOtherDelegate dfunc, PageCounter::PageNumberDisp dispType,
                            PageCounter::IsEnableDispDelegate iedFunc,
                            PageCounter::PageCounterActiveObjectDelegate pcaodFunc) {
    // Only the old counter knows how to resume what it has paused.
    EnablePausePageChanger(false);
    // emplace destroys any earlier counter, so a second Init starts without its page, delegates or
    // pause state.
    PageCounter& counter = pageCounter.emplace();
    counter.dispPageChanger = dispPageChanger;
    counter.dispPageNumLabel = dispPageNumLabel;
    counter.dispPageStyle = dispType;
    counter.style = style;
    counter.dispPagePointParent = dispPagePointParent;
    counter.pointOriginPos = dispPagePointCenterPos;
    counter.dispPagePoint = dispPagePoint;
    counter.dispPageFrame = dispPageFrame;
    // Caps the points at the pages: 10 points and 4 pages give 4. With 25 pages it gives 10, and
    // the counter then shows a number instead.
    counter.Init(total, std::min(engine::Count(dispPagePoint), total), dfunc, iedFunc, pcaodFunc);
}

void PageCountManager::SetCurrentPageIndex(int currentIndex) {
    if (pageCounter) pageCounter->SetCurrentPageIndex(currentIndex);
}

void PageCountManager::SetPageChanger(bool sw) {
    if (pageCounter) pageCounter->SetPageChanger(sw);
}

void PageCountManager::StartActionPageChanger(int index) {
    if (!pageCounter || !engine::HasIndex(finishFuncStringTBL, index)) return;
    pageCounter->ActPageChanger(index, PageCounter::kActStart, &object(), finishFuncStringTBL[index]);
}

void PageCountManager::EnablePausePageChanger(bool sw) {
    if (pageCounter) pageCounter->EnablePause(sw);
}

}  // namespace kx
