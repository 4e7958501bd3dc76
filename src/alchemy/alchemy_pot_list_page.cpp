/*
 * Turns a list page's entry into the state of one panel line: a checked lookup, a note of what the
 * line stands for, and the emptying of a line.
 */
#include "alchemy/alchemy_pot_list_page.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx::alchemy_pot_list {

const ListDataOne* FilledEntry(const ListPageOne* dat, int dataIndex) {
    // The limit is the filled count: with totalDataNum at 4, index 3 is read and index 4 gives
    // null.
    if (!dat || dataIndex < 0 || dataIndex >= dat->totalDataNum) return nullptr;
    return dat->GetData(dataIndex).get();
}

void RecordLine(UIAreaItemPanelRadioButton& setArea, int dataIndex, int item, int place) {
    // Each array is checked by itself, so an index that only one of them has is still recorded
    // there.
    if (engine::HasIndex(setArea.listItemsOpt, dataIndex)) setArea.listItemsOpt[static_cast<size_t>(dataIndex)] = item;
    if (engine::HasIndex(setArea.listItemsIndex, dataIndex))
        setArea.listItemsIndex[static_cast<size_t>(dataIndex)] = place;
}

void BlankLine(UIAreaItemPanelRadioButton& setArea, int dataIndex, const Link<engine::UILabel>& name,
               const Link<engine::UISprite>& icon) {
    if (name) name->set_text(u"");
    if (icon) icon->object().set_active(false);
    if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, false);
}

}  // namespace kx::alchemy_pot_list
