/*
 * Ties the battle's interface root to the application: creation records the instance and readies
 * the neighbouring parts, a routine publishes the root once the battle screens are loaded, and
 * teardown hands the message window back.
 */
#include "battle/ui/battle_ux.hpp"

#include "app/app.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "sound/front/gui_sound.hpp"
#include "ui/framework/radio_button_group.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

void BattleUx::Describe(engine::Class<BattleUx>&) {}

bool BattleUx::IsValid() { return _instance != nullptr; }

void BattleUx::OnCreate() {
    _instance = Link<BattleUx>(this, lifeline());
    AfterBattle::Init();
    if (const auto messages = MessageWindowManager::Instance()) messages->MoveWindowOnHierarchy();
    GUISound::Setup();
}

engine::Routine BattleUx::WaitForScreens() {
    while (!BattleGUIController::IsAllGUILoaded()) co_yield engine::nextFrame;
    // Set only after the wait, so IsAlready stays false for this root until then.
    App::GUIRoot = Link<IUxRoot>(this, lifeline());
}

bool BattleUx::IsAlready() const { return App::GUIRoot.get() == static_cast<const IUxRoot*>(this); }

void BattleUx::Destroy() {
    if (const auto messages = MessageWindowManager::Instance()) messages->ResetWindowPosOnHierarchy();
    object().Destroy();
}

void BattleUx::OnDestroy() {
    // A newer root may hold the link by now, and it must survive this one's end.
    if (_instance.get() == this) _instance = nullptr;
    RadioButtonGroup::RemoveAllGroup();
}

}  // namespace kx
