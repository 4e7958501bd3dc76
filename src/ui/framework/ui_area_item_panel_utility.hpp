#pragma once

#include "text/desc/description_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

/// A screen's handle on one item panel and its description label. The setters and resets do nothing while no panel is
/// bound; the questions need one.
class UIAreaItemPanelUtility {
public:
    /// Keeps the label that it had if the panel's description tag has none.
    void SetUIAreaItemPanel(UIAreaItemPanelRadioButton* areaPanel, int descIndex = 0);
    void SetActiveInvoke(engine::Component* script, std::string_view scriptname);
    void SetTwiceTapInvoke(engine::Component* script, std::string_view scriptname);
    void SetDescriptionTextArea(engine::UILabel* textArea) { descriptionText = textArea; }
    void SetDescriptionString(std::u16string_view str) { descriptionText->set_text(str); }

    int index() const { return areaItemPanel->selectButtonIndex; }
    bool IsValidSelect() const { return index() >= 0; }
    /// The selected entry's option value; -1 when nothing is selected.
    int GetListItemsOption() const { return IsValidSelect() ? engine::At(areaItemPanel->listItemsOpt, index()) : -1; }

    /// Enables every entry.
    void Reset(bool nowTouchButtonInfoClearFlag = true);
    /// Enables the entries that are shown, and disables the others.
    void ResetFaceIcon(bool nowTouchButtonInfoClearFlag = true);
    void SetFirstActiveItem() { areaItemPanel->SettingActiveFirstButton(); }

    Link<UIAreaItemPanelRadioButton> areaItemPanel;
    Link<DescriptionTag> descTag;
    Link<engine::UILabel> descriptionText;

private:
    bool CheckBound() const;
};

}  // namespace kx
