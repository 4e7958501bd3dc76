/*
 * Runs a second text panel from opening to closing. Open makes the panel if there is none, finds
 * its label and enters this control in a link that all instances share; Close takes these steps
 * back. Text set while there is no label is dropped.
 */
#include "ui/message/another_message_control.hpp"

#include "engine/scene/scene.hpp"
#include "port/debug.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {

AnotherMessageControl::AnotherMessageControl() : _root(engine::scene::Find(ROOT_NAME)) { Debug::Assert(_root); }

void AnotherMessageControl::Open(Link<CMessage> owner) {
    Debug::Assert(!s_opening);
    if (!_panel && _root) _panel = GUIUtility::CreatePrefabUI(_root.get(), PANEL_PATH);
    _label = _panel ? _panel->GetInTree<engine::UILabel>(engine::Search::InactiveToo) : nullptr;
    Debug::Assert(_label);
    if (_label) _label->object().set_active(true);
    set_Owner(std::move(owner));
    s_opening = this;
}

void AnotherMessageControl::set_Text(std::u16string_view text) {
    if (_label) _label->set_text(text);
}

void AnotherMessageControl::Close() {
    // Keeps a control that is not the open one from clearing the shared link.
    if (s_opening != this) return;
    if (_label) {
        _label->set_text(u"");
        _label->object().set_active(false);
    }
    _label = nullptr;
    if (_panel) _panel->Destroy();
    _panel = nullptr;
    set_Owner(nullptr);
    s_opening = nullptr;
}

}  // namespace kx
