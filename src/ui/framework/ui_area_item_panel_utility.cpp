/*
 * Keeps one item panel for a screen and writes the screen's choices into it. SetUIAreaItemPanel
 * stores the panel with its description tag and label, and the other methods then set the panel's
 * call targets or reset its entries. These go through CheckBound first, which logs an error and
 * has them return early when no panel is bound.
 */
#include "ui/framework/ui_area_item_panel_utility.hpp"

#include "port/debug.hpp"

namespace kx {

bool UIAreaItemPanelUtility::CheckBound() const {
    if (!areaItemPanel) Debug::LogError("areaItemPanel is null");
    return areaItemPanel;
}

void UIAreaItemPanelUtility::SetUIAreaItemPanel(UIAreaItemPanelRadioButton* areaPanel, int descIndex) {
    areaItemPanel = areaPanel;
    descTag = areaPanel ? areaPanel->descriptionTag : nullptr;
    // A null panel clears descTag but keeps the former label, so descriptionText may belong to a
    // panel bound earlier.
    if (descTag && !descTag->textList.empty()) descriptionText = engine::At(descTag->textList, descIndex);
}

void UIAreaItemPanelUtility::SetActiveInvoke(engine::Component* script, std::string_view scriptname) {
    if (!CheckBound()) return;
    areaItemPanel->activeScriptWithMethodToInvoke = script;
    areaItemPanel->activeMethodToInvoke = scriptname;
}

void UIAreaItemPanelUtility::SetTwiceTapInvoke(engine::Component* script, std::string_view scriptname) {
    if (!CheckBound()) return;
    areaItemPanel->twiceTapScriptWithMethodToInvoke = script;
    areaItemPanel->twiceTapMethodToInvoke = scriptname;
}

void UIAreaItemPanelUtility::Reset(bool nowTouchButtonInfoClearFlag) {
    if (!CheckBound()) return;
    areaItemPanel->ResetNowTouchButtonFromOutside(nowTouchButtonInfoClearFlag);
    areaItemPanel->DisableListbaseItem(true);
}

void UIAreaItemPanelUtility::ResetFaceIcon(bool nowTouchButtonInfoClearFlag) {
    if (!CheckBound()) return;
    areaItemPanel->ResetNowTouchButtonFromOutside(nowTouchButtonInfoClearFlag);
    for (int i = 0; i < engine::Count(areaItemPanel->listItems); ++i) {
        // Null entries are skipped. With three entries of which the second is hidden, the calls
        // are (0, true), (1, false) and (2, true).
        if (const auto item = areaItemPanel->listItems[i])
            areaItemPanel->DisableListbaseItem(i, item->object().active());
    }
}

}  // namespace kx
