/*
 * Runs the alchemy pot's top menu in three steps. InitCommand opens the window and slides the
 * field tab, UpdateCommand turns a press into the screen's next status, and TermCommand releases
 * the input lock, closes the window and slides the tab the other way. Back and close presses come
 * from FieldAlchemyPot, the choice of mixing from the top window.
 */
#include "alchemy/ctrl_alchemy_pot_top.hpp"

#include "alchemy/alchemy_window_base.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_character_tab.hpp"

namespace kx {
namespace {

using Status = eAlchemyPotUIStatus;
using Entrance = AlchemyPotUI::AlchemyPotUIEntrance;
using Exit = AlchemyPotUI::AlchemyPotUIExit;
using Press = FieldAlchemyPot::PressCommonButton;

void SlideBackClose(bool in) {
    if (const auto tab = FieldCharacterTab::Get()) in ? tab->SetOutCloseInBackClose() : tab->SetOutCloseOutBackClose();
}

}  // namespace

void CtrlAlchemyPotTop::InitCommand() {
    if (pTopWindow) pTopWindow->Open();
    SlideBackClose(true);
}

eAlchemyPotUIStatus CtrlAlchemyPotTop::UpdateCommand() {
    const FieldAlchemyPot* flow = FieldAlchemyPot::Get();
    const Press press = flow ? flow->PressBtn() : Press::None;
    const bool fromMenu = AlchemyPotUI::GetAlchemyPotUIEntrance() == Entrance::FieldTopMenu;
    // Both buttons return Status::Close, so the stored exit is what tells them apart: Field for
    // close, FieldTopMenu for back. It is set only when the pot was entered from the field's top
    // menu.
    if (press == Press::Close) {
        if (fromMenu) AlchemyPotUI::SetAlchemyPotUIExit(Exit::Field);
        return Status::Close;
    }
    if (press == Press::Back) {
        if (fromMenu) AlchemyPotUI::SetAlchemyPotUIExit(Exit::FieldTopMenu);
        return Status::Close;
    }
    if (!pTopWindow) return Status::None;
    switch (pTopWindow->PressBtn()) {
        case AlchemyPotTopWindow::TopMenuPressBtnc::Free: return Status::LoadFreeAlchemy;
        case AlchemyPotTopWindow::TopMenuPressBtnc::Recipe: return Status::LoadRecipeAlchemy;
        default: return Status::None;
    }
}

void CtrlAlchemyPotTop::TermCommand() {
    engine::UICamera::UnlockInput("kx.CtrlAlchemyPotTop");
    if (pTopWindow) pTopWindow->Close();
    SlideBackClose(false);
}

}  // namespace kx
