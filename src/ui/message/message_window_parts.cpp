/*
 * Builds button sets, the answer sub-window and the page mark from stored objects, and reaches
 * labels, colliders and tweens by index through a PrefabTag's lists. A button set's Make creates
 * the instance, takes its part list and then calls Prepare, where the sized template caches its
 * colliders. Before Make succeeds and after Delete the instance link is null, and showing or
 * hiding then does nothing.
 */
#include "ui/message/message_window_parts.hpp"

#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

/// An instance of a loaded stored object under `parent`, with its part list.
Link<engine::Object> MakeInstance(engine::Object* parent, std::string_view path) {
    const auto instance = GUIUtility::CreatePrefabUI(parent, path, {}, false);
    Debug::Assert(instance);
    return instance;
}

// Clears the caller's link too, so that Make, which skips a set link, can build again.
void DestroyNow(Link<engine::Object>& instance) {
    if (instance) instance->DestroyNow();
    instance = nullptr;
}

template <class T>
Link<T> Entry(const std::vector<Link<T>>& list, int index) {
    // An index outside the list gives null, so callers test the link and not the range.
    return engine::HasIndex(list, index) ? list[index] : nullptr;
}

}  // namespace

void MessageWindowButtonSet::Make(engine::Object* parent, std::string_view path) {
    if (_buttonInstance) return;
    _buttonInstance = MakeInstance(parent, path);
    if (!_buttonInstance) return;
    partList = _buttonInstance->Get<PrefabTag>();
    Debug::Assert(partList);
    // Must follow the partList line: Prepare finds the invokes through it, and without a list
    // every collider would be null.
    Prepare();
}

void MessageWindowButtonSet::Delete() { DestroyNow(_buttonInstance), partList = nullptr; }

void MessageWindowButtonSet::SetActive(bool on) {
    if (_buttonInstance) _buttonInstance->set_active(on);
}

void MessageWindowButtonSet::SetText(int button, std::u16string_view text) {
    if (!HasButton(button)) return;
    if (const auto label = GetLabel(button)) label->set_text(text);
}

void MessageWindowButtonSet::SetTapInvoke(int button, engine::Component* script, std::string_view method) {
    if (HasButton(button)) UIButtonInvoke::SetInvokeParameter(GetInvoke(button).get(), script, method, 0.0f);
}

void MessageWindowButtonSet::SetEnableCollider(bool on) {
    for (int button = 0; button < ButtonNum(); ++button) SetEnableCollider(button, on);
}

void MessageWindowButtonSet::SetEnableCollider(int button, bool on) {
    if (!HasButton(button)) return;
    if (const auto collider = GetCollider(button)) collider->set_enabled(on);
}

template <int N>
Link<engine::UILabel> MessageWindowSelectButtons<N>::GetLabel(int index) const {
    return partList ? Entry(partList->textList, index) : nullptr;
}

template <int N>
Link<UIButtonInvoke> MessageWindowSelectButtons<N>::GetInvoke(int index) const {
    return partList ? Entry(partList->setInvokeList, index) : nullptr;
}

template <int N>
Link<engine::BoxCollider> MessageWindowSelectButtons<N>::GetCollider(int index) const {
    return Entry(_collider, index);
}

template <int N>
void MessageWindowSelectButtons<N>::Prepare() {
    _collider.clear();
    for (int button = 0; button < N; ++button) {
        const auto invoke = GetInvoke(button);
        // A missing invoke still adds a null, which keeps index and button equal: with three
        // buttons and no invoke 1, the list is collider 0, null, collider 2.
        _collider.push_back(invoke ? invoke->object().template Get<engine::BoxCollider>() : nullptr);
    }
}

// The member bodies live in this source, so each set size in use needs its instantiation here;
// another N would fail to link.
template class MessageWindowSelectButtons<2>;
template class MessageWindowSelectButtons<3>;

void MakePopUpMessageWindow::Init(const Link<PrefabTag>& tag) {
    // A null tag clears the frame links as well, after which SetDispSubFrame does nothing.
    partList = tag;
    _windowFrameObj = tag ? Entry(tag->otherGameObjectList, FrameObj) : nullptr;
    _windowFrameSprite = _windowFrameObj ? _windowFrameObj->Get<engine::UISprite>() : nullptr;
}

void MakePopUpMessageWindow::Make(engine::Object* parent, std::string_view path) {
    if (!_subWindowInstance) _subWindowInstance = MakeInstance(parent, path);
}

void MakePopUpMessageWindow::Delete() { DestroyNow(_subWindowInstance); }

void MakePopUpMessageWindow::SetActive(bool on) {
    if (_subWindowInstance) _subWindowInstance->set_active(on);
}

Link<engine::UITweener> MakePopUpMessageWindow::GetComponentTweenPosition() const {
    if (!partList) return nullptr;
    const bool japanese = lang_func::GetLanguageCode() == LANG_NIPPON;
    // Japanese takes tween 0 and any other language tween 2; a list with only two entries gives
    // null for the latter.
    return Entry(partList->tweenList, japanese ? MoveTween : MoveTweenLocalize);
}

Link<engine::TweenScale> MakePopUpMessageWindow::GetComponentTweenScale(int index) const {
    const auto other = partList ? Entry(partList->otherGameObjectList, index) : nullptr;
    return other ? other->Get<engine::TweenScale>() : nullptr;
}

void MakePopUpMessageWindow::SetDispSubFrame(bool on) {
    if (_windowFrameSprite) _windowFrameSprite->set_enabled(on);
}

void SendPageCursor::Make(engine::Object* parent, std::string_view path) {
    if (!_cursorInstance) _cursorInstance = MakeInstance(parent, path);
}

void SendPageCursor::Delete() { DestroyNow(_cursorInstance); }

void SendPageCursor::SetActive(bool on) {
    if (_cursorInstance) _cursorInstance->set_active(on);
}

}  // namespace kx
