#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_sprite.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx::list_row_parts {

/// Writes the row's option and index into the panel, where it has the row.
inline void StoreRow(UIAreaItemPanelRadioButton& area, int row, int opt, int index) {
    if (engine::HasIndex(area.listItemsOpt, row)) area.listItemsOpt[static_cast<size_t>(row)] = opt;
    if (engine::HasIndex(area.listItemsIndex, row)) area.listItemsIndex[static_cast<size_t>(row)] = index;
}

/// Opens or closes the row's touch, where the panel has the row.
inline void EnableRow(UIAreaItemPanelRadioButton& area, int row, bool on) {
    if (engine::HasIndex(area.listItems, row)) area.DisableListbaseItem(row, on);
}

/// Shows the icon with the sprite `name`; an empty name hides it and keeps its sprite.
inline void ShowIcon(const Link<engine::UISprite>& icon, std::string_view name) {
    if (!icon) return;
    if (!name.empty()) icon->spriteName = std::string(name);
    icon->object().set_active(!name.empty());
}

}  // namespace kx::list_row_parts
