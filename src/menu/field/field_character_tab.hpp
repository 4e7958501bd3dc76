#pragma once

#include "menu/field/character_tab_window.hpp"
#include "menu/field/field_menu_flow.hpp"
#include "menu/field/field_small_types.hpp"

namespace kx {

using FieldCharacterTabStatus = FieldMenuPartStatus;

/// The field menu's party tabs with their status rows, the bag's tab, and the menu's close and back buttons. The
/// menu host begins it with each opening; the screens move the two buttons as they go deeper and come back.
class FieldCharacterTab : public FieldMenuFlow<FieldCharacterTab, FieldCharacterTabStatus> {
public:
    /// From the fifth slid-out window on, the flow's panel goes off.
    static constexpr int FinishWindowCount = 5;

    static void Describe(engine::Class<FieldCharacterTab>& c);

    /// Loads the status rows, the tabs, the two buttons and the bag's tab, and starts the flow.
    void Begin() override;
    /// The same without the two buttons, for the shops and the church.
    void BeginNoBtn();
    void End() override;
    void BackButton() override {}
    void BringInBack(int) override {}

    /// Called by the windows' finish actions as each has slid out.
    void MoveWindowAndDestroyFinish();

    // The close and back buttons; nothing after BeginNoBtn.
    void SetOutCloseInBackClose();
    void SetInCloseOutBackClose();
    void SetOutCloseOutBackClose();
    /// Its close button or back button is fully in view.
    bool IsThereCloseOrBackClose() const;
    /// Whether the back key may open the quit dialog now: only while neither button is in view.
    bool CanOpenQuitDialog() const;

    void RevertCharacterTabStatus(int position);
    void RevertOnlyCharacterTabStatus(int position);
    void RevertOnlyBagTabStatus();
    void DisableAndDarknessCharacterTab();
    void DisableAndDarknessOnlyCharacterTab();
    void DisableAndDarknessOnlyBagTab();
    /// The close button does what the back button does, until SetCloseButtonIsClose.
    void SetCloseButtonIsBack();
    void SetCloseButtonIsClose();

    /// The box that the party's tabs and the bag's tab cover, in world space, where they come to rest while they slide
    /// in, so that what stands clear of them stays clear once they are in; nothing while none is built.
    std::optional<engine::Bounds> TabsBounds() const;
    /// Set while a list stands right below the tabs that a message must not cover, as a shop's sell list does: a
    /// message window then stands over the tabs rather than below them.
    bool messagesOverTabs = false;

    bool canMoveStart() const { return moveStart; }
    void set_canMoveStart(bool move) { moveStart = move; }

    Link<FieldCharacterTabPlayerStatusWindow> characterTabStatus;
    Link<FieldCharacterTabWindow> characterTab;
    Link<FieldBackCloseButtonWindow> backCloseBtn;
    /// The close button that the field's screens share.
    Link<FieldCloseButtonWindow> closeBtn;
    Link<CharacterTabWindowBase> partyBag;
    int finishCallCount = 0;
    bool IsReady = false;
    bool btnEnable = true;

protected:
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    FieldCharacterTabStatus GetStatusReadyToUse() override { return FieldCharacterTabStatus::WaitCommand; }

private:
    std::vector<GUIDelayWindow*> Windows() const;
    bool moveStart = true;
};

}  // namespace kx
