/*
 * Decides on an item once it is tapped twice in a row. Call hands item and value to the manager
 * and leaves a tap waiting; UpdateTapItemDecide consumes it. After a decision, later taps wait
 * until ReStart.
 */
#include "ui/framework/ui_twice_tap.hpp"

#include "sound/se/se_player.hpp"

namespace kx {

void UITwiceTapManager::UpdateTapItemDecide() {
    if (isDecideTapItem || !isTapped) return;
    isTapped = false;
    // Compared before the old item is overwritten: taps on 3, 5 and 5 decide at the third.
    isDecideTapItem = currentTapItem == oldSlectedTapItem;
    oldSlectedTapItem = currentTapItem;
    SePlayer::Play(isDecideTapItem ? SePlayer::SeId::SYS_J_001 : SePlayer::SeId::SY_000_000);
}

void UITwiceTap::Describe(engine::Class<UITwiceTap>& c) {
    c.Field("uniqueIndex", &UITwiceTap::uniqueIndex);
    c.Field("targetValue", &UITwiceTap::targetValue);
    c.Field("twiceTapManager", &UITwiceTap::twiceTapManager);
    c.Operation("Call", &UITwiceTap::Call);
}

void UITwiceTap::GetTwiceTapManager() {
    const auto parent = object().parent();
    twiceTapManager = parent ? parent->Get<UITwiceTapManager>() : nullptr;
}

void UITwiceTap::Call() {
    if (!twiceTapManager) GetTwiceTapManager();
    twiceTapManager->SetCurrentTapItem(uniqueIndex);
    twiceTapManager->SetCurrentTapValue(targetValue);
    twiceTapManager->TppItemTapped();
}

}  // namespace kx
