/*
 * Registers the parts of a pass screen's layout by name and gives its lists their starting sizes.
 * Describe ties the names to the members, and the constructor makes the lists long enough to be
 * indexed up to the constants of the class.
 */
#include "menu/field/tool/field_tool_pass_character_select.hpp"

#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

void FieldToolPassCharacterSelect::Describe(engine::Class<FieldToolPassCharacterSelect>& c) {
    c.Base<SelectTargetPartyWithBag>();
    // The strings are the names under which the members are registered. Renaming a member in the
    // class leaves its string as it is, and a layout that uses the old string depends on that.
    c.Field("moveTween", &FieldToolPassCharacterSelect::moveTween);
    c.Field("actionLinkObjects", &FieldToolPassCharacterSelect::actionLinkObjects);
    c.Field("linkPoints", &FieldToolPassCharacterSelect::linkPoints);
    c.Field("characterRadioPanel", &FieldToolPassCharacterSelect::characterRadioPanel);
    c.Field("whoLabel", &FieldToolPassCharacterSelect::whoLabel);
    c.Field("characterArrow", &FieldToolPassCharacterSelect::characterArrow);
    c.Field("characterArrowPos", &FieldToolPassCharacterSelect::characterArrowPos);
    c.Field("nameLabel", &FieldToolPassCharacterSelect::nameLabel);
    c.Field("itemIcons", &FieldToolPassCharacterSelect::itemIcons);
    c.Field("itemLabels", &FieldToolPassCharacterSelect::itemLabels);
    c.Field("beforeIcon", &FieldToolPassCharacterSelect::beforeIcon);
    c.Field("afterIcon", &FieldToolPassCharacterSelect::afterIcon);
    c.Field("beforeLabels", &FieldToolPassCharacterSelect::beforeLabels);
    c.Field("afterLabels", &FieldToolPassCharacterSelect::afterLabels);
    c.Field("arrowMarkLabel", &FieldToolPassCharacterSelect::arrowMarkLabel);
    c.Field("riseColor", &FieldToolPassCharacterSelect::riseColor);
    c.Field("fallColor", &FieldToolPassCharacterSelect::fallColor);
    c.Field("bottomWindow", &FieldToolPassCharacterSelect::bottomWindow);
    c.Field("middleWindow", &FieldToolPassCharacterSelect::middleWindow);
    c.Field("bottomWindowPos", &FieldToolPassCharacterSelect::bottomWindowPos);
    c.Field("middleWindowPos", &FieldToolPassCharacterSelect::middleWindowPos);
}

// The lists start with empty links, so an index below its constant is valid before anything is
// filled in, but the link found there still has to be tested. The labels before and after share
// one size, 3, so that one index can serve both lists.
FieldToolPassCharacterSelect::FieldToolPassCharacterSelect()
    : actionButtons(ActionNum),
      actionLinkObjects(ActionNum),
      linkPoints(LinkPointNum),
      characterArrowPos(ArrowPosNum),
      itemIcons(ItemNum),
      itemLabels(ItemNum),
      beforeLabels(CompareLabelNum),
      afterLabels(CompareLabelNum) {}

}  // namespace kx
