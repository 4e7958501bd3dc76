/*
 * Runs a paged list through delegates that its owner supplies. Init restarts the circular manager,
 * collects one panel per page and only then has the list filled. A tap leads to Active, which
 * brings in the description and decide buttons, and a second tap to TwiceTap, which plays the left
 * button's call. Both share listItemAreaItem, which looks at one panel at a time.
 */
#include "ui/framework/list_description_decide.hpp"

#include "ui/framework/gui_utility.hpp"

namespace kx {

void ListDescriptionDecide::SetTween(engine::UITweener* desctween, engine::UITweener* decidetween,
                                     engine::UITweener* whattween, engine::UITweener* howtoacttween) {
    descTween = desctween;
    decideTween = decidetween;
    whatTween = whattween;
    howToActTween = howtoacttween;
}

void ListDescriptionDecide::InitList(int tagetPlayerIdx) {
    circularManager->RestartInitialPanel();
    const WhenChangePage reset{this, &ListDescriptionDecide::WhenChangePageResetDescription};
    circularManager->SetDelegateWhenMoveBack(reset);
    circularManager->SetDelegateWhenMoveForward(reset);
    InitCircularListDescription();
    SetListParam(tagetPlayerIdx);
}

void ListDescriptionDecide::InitCircularListDescription() {
    listItemAreaItem = {};
    // One utility is pointed at each panel in turn to give it the tap calls. It ends on the last
    // page's panel, so Active and TwiceTap bind the current one before they read the selection.
    for (int page = 0; page < MaxToolPageNum; ++page) {
        pageAreaItemPanel[page] = GetPageAreaItemPanel(page);
        listItemAreaItem.SetUIAreaItemPanel(pageAreaItemPanel[page]);
        listItemAreaItem.SetActiveInvoke(activeObject, activeMethod);
        listItemAreaItem.SetTwiceTapInvoke(twiceTapObject, twiceTapMethod);
    }
    listItemAreaItem.SetDescriptionTextArea(descriptionText);
}

void ListDescriptionDecide::SetListParam(int charIndex) {
    targetPlayerIndex = charIndex;
    // Needs the panels collected by InitCircularListDescription. One page gives false and hides
    // the next and back controls; two pages give true.
    EnableCircularListManagerNextBack(applyListSetDelegate(0, charIndex, pageAreaItemPanel, 0).totalPage > 1);
}

void ListDescriptionDecide::EnableCircularListManagerNextBack(bool enable) {
    if (nextBackBlockRoot) GUIUtility::SetActiveRecursively(*nextBackBlockRoot, enable);
}

void ListDescriptionDecide::BindCurrentPanel() {
    listItemAreaItem.SetUIAreaItemPanel(engine::At(pageAreaItemPanel, circularManager->currentPanelIndex()));
}

void ListDescriptionDecide::Active() {
    BindCurrentPanel();
    SetDecideButtonArrangement(GetDecideButtonStyle(targetPlayerIndex, listItemAreaItem));
    MoveWhatLabel(true);
    MoveHowToActLabel(false);
    listItemAreaItem.SetDescriptionString(GetTargetObjectDescriptionText(listItemAreaItem.GetListItemsOption(), 0));
    MoveDealyWindow(true);
}

void ListDescriptionDecide::TwiceTap() {
    BindCurrentPanel();
    if (!listItemAreaItem.IsValidSelect()) return;
    const auto invoke = GetLeftButtonInvoke(GetDecideButtonStyle(targetPlayerIndex, listItemAreaItem));
    // The delegate may give no button for the style; the tap then does nothing.
    if (invoke) invoke->PlayInvoke();
}

void ListDescriptionDecide::defaultResetWhenChangePage(int, int) {
    MoveWhatLabel(true);
    MoveHowToActLabel(true);
    MoveDescriptionWindow(false);
    MoveDecideButtonWindow(false);
}

void ListDescriptionDecide::Move(engine::UITweener& tween, bool forward) {
    // The finish target is cleared first, so that a call set for an earlier run is not made by
    // this one.
    GUIWindow::SetTweenFinished(&tween, nullptr, "");
    forward ? tween.Play(true) : tween.PlayImmediate(false);
}

void ListDescriptionDecide::MoveDealyWindow(bool forward) {
    for (const auto& tween : {descTween, decideTween}) {
        GUIWindow::SetTweenFinished(tween, nullptr, "");
        if (!forward) tween->PlayImmediate(false);
    }
    // Only the delay tween is started here; the description and decide tweens are not played
    // directly.
    if (forward) delayTween->PlayForward();
}

}  // namespace kx
