/*
 * Declares a component that holds the linked parts of a page strip and owns the PageCounter made
 * from them. Lists and tab rows reach it through the IUICommonSpecification09 overrides, which
 * lead to the same operations that a screen can call directly. Both routes act on one optional
 * counter and so share its page and pause state.
 */
#pragma once

#include "ui/framework/page_counter.hpp"

namespace kx {

class UxCircularListManager;

/// Builds a PageCounter from the parts of a stored object. Until Init, its operations do nothing.
class PageCountManager : public engine::Component, public IUICommonSpecification09 {
public:
    static void Describe(engine::Class<PageCountManager>& c);

    void Init(int total, PageCounter::ControlOtherDelegate dfunc = {}, PageCounter::PageNumberDisp dispType = {},
              PageCounter::IsEnableDispDelegate iedFunc = {},
              PageCounter::PageCounterActiveObjectDelegate pcaodFunc = {});
    void SetCurrentPageIndex(int currentIndex);
    void SetPageChanger(bool sw);
    void StartActionPageChanger(int index);

    void InitPageCounter(int total, PageCounter::ControlOtherDelegate dfunc, PageCounter::PageNumberDisp dispType,
                         PageCounter::IsEnableDispDelegate iedFunc,
                         PageCounter::PageCounterActiveObjectDelegate pcaodFunc) override {
        Init(total, dfunc, dispType, iedFunc, pcaodFunc);
    }
    void SetPageCurrentIndex(int current) override { SetCurrentPageIndex(current); }
    void EnablePageChanger(bool sw) override { SetPageChanger(sw); }
    // The mode is ignored: a press through the interface is always a start, and the stop comes
    // from the operation that the animation calls at its end.
    void ActPageChanger(int index, int /*actmode*/) override { StartActionPageChanger(index); }
    void EnablePausePageChanger(bool sw) override;

    Link<UxCircularListManager> circularList;  ///< it becomes this list's counter when it starts
    std::array<Link<engine::Object>, PageCounter::kChangerCount> dispPageChanger;
    Link<engine::UILabel> dispPageNumLabel;
    PageCounter::PageStyle style = PageCounter::PageStyle::Default;
    Link<engine::Object> dispPagePointParent, dispPagePointCenterPos;
    std::vector<Link<engine::UISprite>> dispPagePoint;
    Link<engine::UISprite> dispPageFrame;

private:
    void OnStart() override;

    // Empty until Init, which copies the fields above into it; changing them afterwards has no
    // effect before the next Init.
    std::optional<PageCounter> pageCounter;
};

}  // namespace kx
