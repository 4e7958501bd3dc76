#pragma once

#include "ui/framework/gui_window.hpp"

namespace engine {
class UIFont;
class UISlider;
}  // namespace engine

namespace kx {

class TempMessageControl;

/// The download screen's one window: a message over one set of buttons, or over a progress bar.
class iDownloadWindow : public GUIWindow {
public:
    enum class ePressBtn { None = 0, CommonOK = 1, CommonYes = 2, CommonNo = 3, CommonTopInput = 4, CommonTopGet = 5 };
    enum class eCommonWindowType { None = -1, OK = 0, YesNo = 1, Load = 2, Top = 3 };

    /// Places in the lists of its one child part.
    enum ListIndex {
        Text_Message = 0,
        Text_BtnOK = 1,
        Text_BtnYes = 2,
        Text_BtnNo = 3,
        Text_NowLoading = 4,
        Text_None = 5,
        Text_BtnTopInput = 6,
        Text_BtnTopGet = 7,
        Tween_In_BtnOK = 0,
        Tween_In_BtnYesNo = 1,
        Tween_In_NowLoading = 2,
        Tween_In_BtnTop = 3,
        Invoke_BtnOK = 0,
        Invoke_BtnYes = 1,
        Invoke_BtnNo = 2,
        Invoke_None = 3,
        Invoke_BtnTopInput = 4,
        Invoke_BtnTopGet = 5,
    };

    static void Describe(engine::Class<iDownloadWindow>& c);

    /// Once the window has been created.
    void Init() override;
    /// These start the slide, and return false when the window is that way already.
    bool Open();
    bool Close() { return Slide(false); }
    bool IsMove() const { return moveFlg; }
    void MoveFinishCallback() { moveFlg = false; }
    /// Destroys the window's instance, not this component.
    void Destroy();

    /// Tags in the text are resolved.
    void SetText(std::u16string_view text);
    void SetTagStr(int tag, std::u16string_view value);
    void SetTagVal(int tag, int value);
    void SetTextBtnYes(std::u16string_view text) { SetLabel(Text_BtnYes, text); }
    void SetTextBtnNo(std::u16string_view text) { SetLabel(Text_BtnNo, text); }
    void SetTextBtnOK(std::u16string_view text) { SetLabel(Text_BtnOK, text); }
    void SetProgressBarLabel(std::u16string_view text) { SetLabel(Text_NowLoading, text); }
    void SetFont(Link<engine::UIFont> font);
    void SetTypeCommonWindow(eCommonWindowType type);
    void SetProgressBar(std::int64_t progress, std::int64_t total);

    ePressBtn PressBtn() const { return m_pressBtn; }
    void ClearPressBtn() { m_pressBtn = ePressBtn::None; }

private:
    PrefabChildTag& commonWindow() const { return *engine::At(windowPrefabTag->prefabChildList, 0); }
    void SetLabel(ListIndex index, std::u16string_view text);
    bool Slide(bool open);

    ePressBtn m_pressBtn = ePressBtn::None;
    bool openFlg = false;
    bool moveFlg = false;
    Link<engine::UISlider> mpUISlider;
    Ref<TempMessageControl> mMsgCtrl;
    Ref<CMessage> mMsg;
};

}  // namespace kx
