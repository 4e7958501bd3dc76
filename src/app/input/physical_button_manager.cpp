/*
 * Turns a release of the back key into a named message to the topmost live screen on a stack.
 * CheckPhysicalButton samples the key into chekKeyStatus, and the queries and
 * SendMessagePressPhysicalButton read that sample, so sampling has to come first in a frame. With
 * no live handler on the stack, AnywhereInput decides whether the quit dialog may open.
 */
#include "app/input/physical_button_manager.hpp"

#include "app/quit_dialog_flow.hpp"
#include "effect/screen_effect_fade_color.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

using engine::input::Key;

struct CheckPhysicalKey {
    Key key;
    std::string_view funcName;
};

// Entry i belongs to chekKeyStatus[i], so both need the same length. IsPressedEscape reads index
// 0, so Escape has to stay first.
constexpr CheckPhysicalKey checkKeyTBL[] = {{Key::Escape, "OnClickPhysicalBackButton"}};

}  // namespace

// A second instance leaves the first one registered.
AnywhereInput::AnywhereInput() {
    if (!Instance) Instance = this;
}

// A fade at alpha 0.5 does not count; one at 1.0 does.
bool AnywhereInput::IsInFade() { return ScreenEffectFadeColor::Color.a > 0.99f; }

void PhysicalButtonManager::Init() {
    ClearKeyStatus();
    ClearInterface();
    if (!anywhereInput) anywhereInput = std::make_unique<AnywhereInput>();
}

void PhysicalButtonManager::Term() {
    ClearKeyStatus();
    ClearInterface();
    // The exchange empties the member, so a second Term skips Dispose.
    if (std::exchange(anywhereInput, nullptr)) AnywhereInput::Dispose();
}

void PhysicalButtonManager::PushInterface(engine::Component* target) {
    // The cast yields null for a null target too, so that is also refused.
    if (!dynamic_cast<IControlPhysicalButton*>(target)) return UIDebug::LogWarning("not a back-key handler: ", target);
    stackPressPhysicalButton.push_back({&target->object(), target});
}

Link<engine::Object> PhysicalButtonManager::PopInterface(engine::Component*) {
    if (stackPressPhysicalButton.empty()) return nullptr;
    // Copied before pop_back destroys the entry.
    const Link<engine::Object> popped = stackPressPhysicalButton.back().gameObjectTarget;
    stackPressPhysicalButton.pop_back();
    return popped;
}

void PhysicalButtonManager::CheckPhysicalButton() {
    for (int i = 0; i < engine::Count(checkKeyTBL); ++i)
        chekKeyStatus[i] = engine::input::WasKeyReleased(checkKeyTBL[i].key);
}

bool PhysicalButtonManager::IsPressed(Key key) const {
    for (int i = 0; i < engine::Count(checkKeyTBL); ++i) {
        if (checkKeyTBL[i].key == key) return chekKeyStatus[i];
    }
    return false;
}

// Searches from the top down and leaves dead entries in place: with A below a destroyed B, it
// returns A.
Link<engine::Component> PhysicalButtonManager::TopHandler() const {
    for (auto entry = stackPressPhysicalButton.rbegin(); entry != stackPressPhysicalButton.rend(); ++entry) {
        if (entry->interfaceTarget) return entry->interfaceTarget;
    }
    return nullptr;
}

bool PhysicalButtonManager::CanOpenQuitDialog() {
    const Link<engine::Component> top = TopHandler();
    if (!top) return anywhereInput && AnywhereInput::CanOpenQuitDialog();
    // A live handler that is no IPhysicalBackButton keeps the dialog shut.
    const auto handler = top.As<IPhysicalBackButton>();
    return handler && handler->CanOpenQuitDialog();
}

void PhysicalButtonManager::SendMessagePressPhysicalButton() {
    for (const auto& [key, funcName] : checkKeyTBL) {
        // The top is looked up for each key, since a message may push or pop a handler.
        if (const auto top = TopHandler(); top && IsPressed(key)) top->object().Send(funcName);
    }
}

void PhysicalButtonManager::SendMessageOpenQuitDialog() {
    Debug::LogWarning("Open! QuitDialog.");
    if (const auto flow = QuitDialogFlow::Get()) flow->OpenQuitDialog();
}

}  // namespace kx
