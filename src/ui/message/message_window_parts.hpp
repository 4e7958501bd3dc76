#pragma once

#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

// The pieces that the message window builds from stored objects of their own. Each is made once, under a parent that
// the window chooses, and an index outside a list is ignored.
namespace kx {

/// A set of answer buttons: label i and invoke i of the part list belong to button i, and the button's touch box is the
/// collider on the invoke's object.
class MessageWindowButtonSet {
public:
    virtual ~MessageWindowButtonSet() = default;

    virtual int ButtonNum() const { return 0; }
    virtual Link<engine::UILabel> GetLabel(int /*index*/) const { return {}; }
    virtual Link<UIButtonInvoke> GetInvoke(int /*index*/) const { return {}; }
    virtual Link<engine::BoxCollider> GetCollider(int /*index*/) const { return {}; }
    virtual void Prepare() {}

    /// Only while there is no instance. The stored object must be loaded.
    void Make(engine::Object* parent, std::string_view path);
    void Delete();
    void SetActive(bool on);
    bool IsActive() const { return _buttonInstance && _buttonInstance->active(); }
    void SetText(int button, std::u16string_view text);
    void SetTapInvoke(int button, engine::Component* script, std::string_view method);
    void SetEnableCollider(bool on);
    void SetEnableCollider(int button, bool on);

    Link<engine::Object> instance() const { return _buttonInstance; }
    Link<PrefabTag> partList;

protected:
    bool HasButton(int button) const { return button >= 0 && button < ButtonNum(); }

    Link<engine::Object> _buttonInstance;
};

/// The buttons of one set size, in the order of its `ButtonID`.
template <int N>
class MessageWindowSelectButtons : public MessageWindowButtonSet {
public:
    int ButtonNum() const override { return N; }
    Link<engine::UILabel> GetLabel(int index) const override;
    Link<UIButtonInvoke> GetInvoke(int index) const override;
    Link<engine::BoxCollider> GetCollider(int index) const override;
    void Prepare() override;

private:
    std::vector<Link<engine::BoxCollider>> _collider;
};

class MessageWindow2SelectButton : public MessageWindowSelectButtons<2> {
public:
    enum class ButtonID { Left, Right, Num };
};

/// Its buttons stand left, centre and right on screen, but are listed centre first.
class MessageWindow3SelectButton : public MessageWindowSelectButtons<3> {
public:
    enum class ButtonID { Center, Left, Right, Num };
};

/// The sub-window beside the message window that carries the answer buttons.
class MakePopUpMessageWindow {
public:
    // Places in the part list.
    static constexpr int MoveTween = 0, FrameTween = 1, MoveTweenLocalize = 2;
    static constexpr int SelectButton = 0;
    static constexpr int FrameObj = 0, MessageWindow2Obj = 1;

    /// Takes the frame from the part list.
    void Init(const Link<PrefabTag>& tag);
    /// Once; the stored object must be loaded.
    void Make(engine::Object* parent, std::string_view path);
    void Delete();
    void SetActive(bool on);
    bool GetActive() const { return _subWindowInstance && _subWindowInstance->activeInScene(); }

    /// The slide for the game's language; null without one.
    Link<engine::UITweener> GetComponentTweenPosition() const;
    /// The scale tween of other object `index`; null without one.
    Link<engine::TweenScale> GetComponentTweenScale(int index) const;
    void SetDispSubFrame(bool on);

    Link<engine::Object> instance() const { return _subWindowInstance; }
    Link<PrefabTag> partList;

private:
    Link<engine::Object> _subWindowInstance;
    Link<engine::Object> _windowFrameObj;
    Link<engine::UISprite> _windowFrameSprite;
};

/// The mark that asks for a touch at the end of a page.
class SendPageCursor {
public:
    /// Once; the stored object must be loaded.
    void Make(engine::Object* parent, std::string_view path);
    void Delete();
    void SetActive(bool on);
    bool IsActive() const { return _cursorInstance && _cursorInstance->active(); }

private:
    Link<engine::Object> _cursorInstance;
};

}  // namespace kx
