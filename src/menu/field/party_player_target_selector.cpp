/*
 * Lines up the member faces in party order and passes on what the player does with them.
 * SetUseTargetButton must come first: it stores the links and gives the face panel the window's
 * method names. A tap then goes from the panel to the window and back here to write the name, and
 * a double tap ends in the stored method on invokeTarget. Faces and units are numbered
 * differently, and two inverse tables convert between them.
 */
#include "menu/field/party_player_target_selector.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

void PartyPlayerTargetSelector::SetUseTargetButton(PrefabChildTag* tag, engine::Component* call,
                                                   engine::Component* invoke, std::string_view method) {
    childTag = tag;
    callTarget = call;
    invokeTarget = invoke;
    invokeMethodName = std::string(method);
    SetFaceButton();
    // Inactive objects are searched too, so the panel is found even while it is switched off. A
    // null tag clears the link, and GetSelectedPlayer then gives -1.
    areaTargetParty = tag ? tag->object().GetInTree<UIAreaItemPanelRadioButton>(engine::Search::InactiveToo) : nullptr;
    if (!areaTargetParty) return;
    areaTargetParty->activeScriptWithMethodToInvoke = call;
    areaTargetParty->activeMethodToInvoke = "ActivateTargetPlayerInvoke";
    areaTargetParty->twiceTapScriptWithMethodToInvoke = call;
    areaTargetParty->twiceTapMethodToInvoke = "TwiceTapTargetPlayerInvoke";
}

void PartyPlayerTargetSelector::SetFaceButton() {
    if (!childTag) return;
    const int present = GUIUtility::GetCurrentPartyPlayerNum();
    for (int order = 0; order < present && order < engine::Count(childTag->positionList); ++order) {
        const int unit = GUIUtility::GetUnitIDByOrder(order);
        if (!engine::HasIndex(unitID2faceTBL, unit)) continue;
        // The order leads to a unit and the unit to its face: if unit 3 is second in the party,
        // face 2 moves to position 1.
        const int face = engine::At(unitID2faceTBL, unit);
        const Link<UIButtonInvoke> button =
            engine::HasIndex(childTag->setInvokeList, face) ? engine::At(childTag->setInvokeList, face) : nullptr;
        const Link<engine::Object> place = engine::At(childTag->positionList, order);
        if (button && place) button->object().set_localPosition(place->localPosition());
    }
}

void PartyPlayerTargetSelector::ActivateTargetPlayerInvoke() {
    if (!childTag || childTag->textList.empty()) return;
    const Link<engine::UILabel> label = engine::At(childTag->textList, TargetName);
    if (!label) return;
    const int face = GetSelectedPlayer();
    // An unselected -1 fails the index check and ends as an empty name; face 1 gives unit 2.
    const int unit = engine::HasIndex(face2unitIDTBL, face) ? engine::At(face2unitIDTBL, face) : -1;
    label->set_text(unit < 0 ? u"" : GUIUtility::GetNameByUnitID(unit).value_or(u""));
}

int PartyPlayerTargetSelector::GetSelectedPlayer() const {
    return areaTargetParty ? areaTargetParty->selectButtonIndex : -1;
}

void PartyPlayerTargetSelector::PressTargetPlayerOK() {
    // The chosen face is not passed along; GetSelectedPlayer supplies it.
    if (invokeTarget && !invokeMethodName.empty()) invokeTarget->Call(invokeMethodName);
}

void PartyPlayerTargetSelector::ShowCharacterWindow(bool show) {
    if (!childTag || childTag->tweenList.empty()) return;
    if (const Link<engine::UITweener> tween = engine::At(childTag->tweenList, MoveTween)) tween->Play(show);
}

}  // namespace kx
