/*
 * Registers one manager in a static link and lends its window to the loaded scene.
 * MoveWindowOnHierarchy shows the window under the scene's root object, and
 * ResetWindowPosOnHierarchy hangs it back under the parent that OnCreate recorded. Both do nothing
 * while the debug switch keeps the window off.
 */
#include "ui/message/message_window_manager.hpp"

#include "engine/scene/scene.hpp"
#include "port/debug.hpp"
#include "port/debug_defs.hpp"

namespace kx {

void MessageWindowManager::Describe(engine::Class<MessageWindowManager>& c) {
    c.Field("_controller", &MessageWindowManager::_controller);
    c.Field("_window", &MessageWindowManager::_window);
}

void MessageWindowManager::OnCreate() {
    Debug::Assert(_controller && _window);
    Debug::Assert(!_instance);
    if (!_instance) _instance = this;
    object().root()->survivesLoad = true;
    if (_controller) _controller->targetMessageWindow = _window;
    if (_window) _windowInitialPosOnHierarchy = _window->object().parent();
    if (DebugDefs::UI_FIELDUx_SCENE_OFF && _window) _window->object().set_active(false);
}

void MessageWindowManager::OnDestroy() {
    // Another manager's end leaves the registered one in place.
    if (_instance == this) _instance = nullptr;
}

bool MessageWindowManager::IsMessageWindowUsable() {
    const auto manager = _instance;
    if (!manager || !manager->_controller) return false;
    const auto window = manager->_controller->WindowControl();
    return window && window->windowInstance;
}

bool MessageWindowManager::IsOpened() {
    // The usable check comes first because it proves _instance and _controller non-null for the
    // read after it.
    return IsMessageWindowUsable() && _instance->_controller->NowStatus != MessageWindowControl::Status::Idling;
}

engine::Link<MessageWindow> MessageWindowManager::WindowControl() const {
    return _controller ? _controller->WindowControl() : nullptr;
}

void MessageWindowManager::MoveWindowOnHierarchy() {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF || !_window) return;
    const auto root = engine::scene::Find(ROOT_NAME);
    Debug::Assert(root);
    if (!root) return;
    engine::Object& window = _window->object();
    window.set_active(true);
    window.SetParent(root.get());
    // Cleared after the move, so the window sits at the new parent's origin whatever offset it had
    // before.
    window.set_localPosition({});
}

void MessageWindowManager::ResetWindowPosOnHierarchy() {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF || !_window) return;
    engine::Object& window = _window->object();
    window.SetParent(_windowInitialPosOnHierarchy.get());
    if (_controller) _controller->Reset();
    _window->SetOutScreenPos();
    // Hidden last: the reset and the move off screen still work on an active window.
    window.set_active(false);
}

}  // namespace kx
