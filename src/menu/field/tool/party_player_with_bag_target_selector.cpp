/*
 * Runs a row of party faces plus a bag face and reports the chosen one through two callbacks.
 * InitPartySelectAreaItem must come first: it stores the callbacks, dresses the faces and binds
 * the panel, whose taps return through the owner to ActiveItemChar and TwiceTapChar. Both read the
 * face from the panel's selectButtonIndex, and a selection is also written to the cursor record. A
 * face's position is the party order, while its sprite follows the character id.
 */
#include "menu/field/tool/party_player_with_bag_target_selector.hpp"

#include "engine/scene/object.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

void PartyPlayerWithBagTargetSelector::InitCusrorRecord() {
    // The page callback is empty because the row has a single page; ActiveItemChar records page 0
    // each time.
    cursorRecordSelector.InitCusrorRecord({this, &PartyPlayerWithBagTargetSelector::BackupCursorOnSelector}, [](int) {},
                                          {this, &PartyPlayerWithBagTargetSelector::RestoreCursorOnSelector});
}

void PartyPlayerWithBagTargetSelector::InitPartySelectAreaItem(UIAreaItemPanelRadioButton* panel,
                                                               engine::Component* callTarget,
                                                               SelectCharacterSelector selectFunc,
                                                               SelectCharacterSelector decideFunc,
                                                               OnHoldDelegate holdFunc) {
    // Order matters here: SetFaceButton hands out iconHoldDelegate, so that must be stored before
    // it runs, and the select and decide callbacks must be in place before the first face is
    // activated below.
    InitCusrorRecord();
    partySelectPanel = panel;
    partySelectSelectFunc = std::move(selectFunc);
    partySelectDecideFunc = std::move(decideFunc);
    iconHoldDelegate = std::move(holdFunc);
    targetPartyPlayer = -1;
    SetFaceButton();
    partySelectAreaItem.SetUIAreaItemPanel(panel, 0);
    partySelectAreaItem.SetActiveInvoke(callTarget, "ActiveItemChar");
    partySelectAreaItem.SetTwiceTapInvoke(callTarget, "TwiceTapChar");
    if (panel) partySelectAreaItem.SetFirstActiveItem();
}

void PartyPlayerWithBagTargetSelector::SetFaceButton() {
    // Cleared first, so absent members, or all faces when there is no tag, stay null; the later
    // loops and setters skip null entries.
    faceRadioButton = {};
    if (!prefabTag) return;
    const auto& faces = prefabTag->setInvokeList;
    const int present = GUIUtility::GetCurrentPartyPlayerNum();
    const auto dress = [&](UIRadioButton& button, int sprite) {
        button.trueSprite = std::string(engine::At(FACE_A_SPRITE_NAME, sprite));
        button.falseSprite = button.disabledSprite = std::string(engine::At(FACE_SPRITE_NAME, sprite));
        button.SetOnHoldDelegate(iconHoldDelegate);
        button.SetButtonState(true);
    };
    for (int order = 0; order < kBagFace && order < engine::Count(faces); ++order) {
        const Link<UIButtonInvoke> face = engine::At(faces, order);
        if (!face) continue;
        engine::Object& object = face->object();
        // The search includes inactive objects because the face may still be hidden from an
        // earlier build with a smaller party.
        const Link<UIRadioButton> button = object.GetInTree<UIRadioButton>(engine::Search::InactiveToo);
        // With two members present and character 2 in order 0, slot 0 shows "_tabTansyFace", and
        // orders 2 and 3 get -1 and are hidden. An id of 4 or more is refused too, as index 4 of
        // the sprite names is the bag.
        const int unit = order < present ? GUIUtility::GetUnitIDByOrder(order) : -1;
        if (unit >= 0 && unit < kBagFace) {
            object.set_active(true);
            GUIUtility::SetEnableCollider(&object, true);
            faceRadioButton[static_cast<size_t>(order)] = button;
            if (button) {
                dress(*button, unit);
                button->EnableHoldDelegate = true;
            }
        } else {
            if (button) {
                button->SetOnHoldDelegate(iconHoldDelegate);
                button->EnableHoldDelegate = false;
            }
            GUIUtility::SetEnableCollider(&object, false);
            object.set_active(false);
        }
    }
    // A tag with four invokes or fewer has no bag face, and its slot stays null.
    if (engine::Count(faces) <= kBagFace) return;
    if (const Link<UIButtonInvoke> bag = engine::At(faces, kBagFace)) {
        bag->object().set_active(true);
        const Link<UIRadioButton> button = bag->object().GetInTree<UIRadioButton>(engine::Search::InactiveToo);
        faceRadioButton[kBagFace] = button;
        if (button) dress(*button, kBagFace);
    }
}

// The callback runs before the backup, so while it runs the record has not yet received the new
// face. Without a panel, the index passed on is -1.
void PartyPlayerWithBagTargetSelector::ActiveItemChar() {
    const int index = GetToCharIndex();
    if (partySelectSelectFunc) partySelectSelectFunc(index);
    BackupCursor(0, index);
}

void PartyPlayerWithBagTargetSelector::TwiceTapChar() {
    if (partySelectDecideFunc) partySelectDecideFunc(GetToCharIndex());
}

int PartyPlayerWithBagTargetSelector::GetToCharIndex() const {
    return partySelectPanel ? partySelectPanel->selectButtonIndex : -1;
}

void PartyPlayerWithBagTargetSelector::SetPartySelectAreaIndex(int index) {
    if (!partySelectPanel) return;
    partySelectPanel->set_selectBtnIndex(index);
    // The radio button is switched along with the panel index so that the two agree; for an absent
    // face only the panel index moves.
    if (engine::HasIndex(faceRadioButton, index))
        if (const Link<UIRadioButton> button = engine::At(faceRadioButton, index)) button->SetValue(true);
}

void PartyPlayerWithBagTargetSelector::SetPartySelectAreaNowTouchButton(int index) {
    if (!partySelectPanel) return;
    partySelectPanel->set_selectBtnIndex(index);
    partySelectPanel->SetNowTouchButtonFromOutside(index);
}

void PartyPlayerWithBagTargetSelector::ResetPartySelectArea(bool clear) { partySelectAreaItem.ResetFaceIcon(clear); }

void PartyPlayerWithBagTargetSelector::EnableHoldDelegate(bool on) {
    for (const Link<UIRadioButton>& button : faceRadioButton)
        if (button) button->EnableHoldDelegate = on;
}

void PartyPlayerWithBagTargetSelector::BackupCursorOnSelector(int page, int cursor) {
    if (const Ref<CursorRecordData> record = GetLastCursorRecordData()) record->Set(page, cursor);
}

// A negative cursor means nothing was recorded, and the earlier target is kept.
void PartyPlayerWithBagTargetSelector::RestoreCursorOnSelector(int cursor) {
    if (cursor >= 0) targetPartyPlayer = cursor;
}

}  // namespace kx
