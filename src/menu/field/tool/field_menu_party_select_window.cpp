/*
 * Wraps the battle party selector in a delayed window and passes calls on to it. The selector is
 * made in OnCreate, set up in Init once the window's parts exist, and run from UpdateInner while
 * the window is up. Closing either slides the window out and ends the selector when the tween
 * reports back, or does both at once. Term drops the selector, so the forwarding methods test for
 * it and do nothing afterwards.
 */
#include "menu/field/tool/field_menu_party_select_window.hpp"

#include "battle/ui/battle_list_result.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

void FieldMenuPartySelectWindow::Describe(engine::Class<FieldMenuPartySelectWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("ActiveItemCharcter", &FieldMenuPartySelectWindow::ActiveItemCharcter);
    c.Operation("TwiceTapCharcter", &FieldMenuPartySelectWindow::TwiceTapCharcter);
}

void FieldMenuPartySelectWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    partySelecter = std::make_unique<PartySelect>(this);
    result = MakeRef<BattleListResult>();
}

void FieldMenuPartySelectWindow::Init() {
    if (!partySelecter || !windowPrefabTag) return;
    partySelecter->iPartySelect = this;
    // The selector gets the window's own result object, so what it writes there can be read
    // through GetResult. The empty index data leaves its defaults in force.
    Init(windowPrefabTag, windowPrefabTag->prefabChildList, result, {});
}

void FieldMenuPartySelectWindow::Init(Link<PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> prefabChildTag,
                                      Ref<BattleListResult> listResult, const PartySelectIndexData& indexData) {
    if (partySelecter)
        partySelecter->xInit(std::move(prefabTag), std::move(prefabChildTag), std::move(listResult), indexData);
}

void FieldMenuPartySelectWindow::SetDecidePartyMemberMethod(DecideTargetPartyCharacter d) {
    if (partySelecter) partySelecter->xSetDecidePartyMemberMethod(std::move(d));
}

void FieldMenuPartySelectWindow::MoveWindow(bool forward) {
    if (partySelecter) partySelecter->xMoveWindow(forward);
}

void FieldMenuPartySelectWindow::SetCharSelWindowIconEnabled(int order, bool enable) {
    if (partySelecter) partySelecter->xSetCharSelWindowIconEnabled(order, enable);
}

void FieldMenuPartySelectWindow::SetAction(BattleCommand cmd, int actionId, int optIndex) {
    if (partySelecter) partySelecter->xSetAction(cmd, actionId, optIndex);
}

void FieldMenuPartySelectWindow::ActiveItemCharcter() {
    if (partySelecter) partySelecter->ActiveItemCharcter();
}

void FieldMenuPartySelectWindow::TwiceTapCharcter() {
    if (partySelecter) partySelecter->TwiceTapCharcter();
}

void FieldMenuPartySelectWindow::DescriptionSetMethod(PartySelect::DescriptionDelegate d) {
    if (partySelecter) partySelecter->xDescriptionSetMethod(std::move(d));
}

engine::UILabel* FieldMenuPartySelectWindow::GetDescriptionLabel() const {
    return partySelecter ? partySelecter->GetDescriptionLabel() : nullptr;
}

void FieldMenuPartySelectWindow::UpdateInner() {
    if (IsCreateWindow && partySelecter) partySelecter->Update();
}

void FieldMenuPartySelectWindow::EndSelector() {
    if (partySelecter) partySelecter->xTerm();
}

void FieldMenuPartySelectWindow::MoveWindowAndDestroy() {
    // With the panel off or no tween to play, no end of a slide could be waited for, so the
    // selector ends and the window goes at once.
    if (!IsActiveParentUIPanel() || !windowPrefabTag || windowPrefabTag->tweenList.empty()) {
        EndSelector();
        DestroyImmediateWindow();
        return;
    }
    // Set before the tween starts, so that TweenFinished can tell this slide from others.
    destroyAfterSlide = true;
    PlayTagTween(ListIndexMoveTween, false, &object(), "TweenFinished");
}

void FieldMenuPartySelectWindow::TweenFinished() {
    // The exchange clears the flag as it is read, so the selector is ended here once per closing
    // slide and not after a slide that opens the window.
    if (std::exchange(destroyAfterSlide, false)) EndSelector();
    GUIDelayWindow::TweenFinished();
}

// Ends the selector while it still exists and then releases it. After a closing slide this is a
// second call of EndSelector, as only Term drops the selector.
void FieldMenuPartySelectWindow::Term() {
    EndSelector();
    partySelecter.reset();
    result = nullptr;
}

void FieldMenuPartySelectWindow::OnDestroyInner() {
    Term();
    GUIDelayWindow::OnDestroyInner();
}

}  // namespace kx
