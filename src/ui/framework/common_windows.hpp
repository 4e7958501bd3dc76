#pragma once

#include "ui/framework/gui_delay_window.hpp"

// Small windows that several screens share.
namespace kx {

/// The back button of the first-person view. It loads itself; its owner creates it.
class BackButtonWindow : public GUIDelayWindow {
public:
    using ClickDelegate = engine::Delegate<void()>;

    static void Describe(engine::Class<BackButtonWindow>& c);

    // Both do nothing when it is already so.
    void MoveWindow(bool sw) override;
    void MoveWindowImmediate(bool sw) override;

    bool IsDisp() const { return _isDisp; }
    void SetClickDelegate(ClickDelegate method) { _clickMethod = std::move(method); }
    void WhenClick() { _clickMethod(); }

protected:
    engine::Routine Start() override;
    void PostCreate() override;

private:
    bool _isDisp = false;
    ClickDelegate _clickMethod;
};

class IUICommonSpecification01 {
public:
    virtual void EnableCommonTitleBar(bool sw) = 0;
    virtual void SetCommonTitleBarText(std::u16string_view text) = 0;
    virtual void SetCommonTitleBarText(int msgId) = 0;

protected:
    ~IUICommonSpecification01() = default;
};

/// The heading of the field menus and of the battle's command menus. It has one slide for each.
class CommonTitleScreen : public GUIDelayWindow, public IUICommonSpecification01 {
public:
    enum ListIndex { TitleLabel = 0, NewBattleTween = 0, FieldCommandTween = 1 };

    void EnableCommonTitleBar(bool sw) override { EnableFieldCommandLabel(sw); }
    void EnableFieldCommandLabel(bool sw);
    void EnableBattleCommandLabel(bool sw);

    /// As it stands, with no tags interpreted.
    void SetScreenTitleText(std::u16string_view text) { titleLabel->set_text(text); }
    void SetCommonTitleBarText(std::u16string_view text) override { SetScreenTitleText(text); }
    /// Nothing before the window is created.
    void SetCommonTitleBarText(int msgId) override;

    /// Does nothing: use one of the two slides.
    void MoveWindow(bool sw) override;
    void MoveWindowAndDisablePanel(bool sw) override;

    Link<engine::UILabel> titleLabel;

protected:
    void PostCreate() override;
};

/// The base of a window's parts that hold logic. The operations are sent when a list item becomes active, and when it
/// is tapped again.
class WindowFunctionalPartBase {
public:
    virtual ~WindowFunctionalPartBase() = default;

    virtual void Init() = 0;

    void SetActiveListItemDelegate(engine::Component* obj, std::string_view method);
    void SetTwiceTapListItemDelegate(engine::Component* obj, std::string_view method);

protected:
    Link<engine::Component> activeObject, twiceTapObject;
    std::string activeMethod, twiceTapMethod;
};

}  // namespace kx
