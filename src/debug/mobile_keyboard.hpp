#pragma once

#include <string>

#include "engine/gui/gui.hpp"
#include "engine/host/keyboard.hpp"

namespace engine {
class UILabel;
}  // namespace engine

namespace kx {

/// The screen's text keyboard for the developers' tests: opened with a layout, followed, read and closed.
class MobileKeyboard {
public:
    static constexpr const char* kInitialText = "Test Keyboard";
    static constexpr const char* kNoKeyboard = "キーボードがnull";
    static constexpr const char* kInactive = "キーボードが無効";

    bool openEnd = false;
    engine::Ref<engine::keyboard::TextKeyboard> keyboard;

    /// Opens one unless one is held already; either way the opening is reported anew.
    void Open(engine::keyboard::Kind kind);
    void Close();
    /// Whether any keyboard is on the screen.
    static bool IsOpen() { return engine::keyboard::IsVisible(); }
    /// True once for each opening, at the first call that finds the keyboard on the screen.
    bool OpenIsEnd();
    std::string GetInputResult() const;
    bool IsDone() const;
    static void HideInput(bool hide) { engine::keyboard::set_hideInput(hide); }
};

/// Buttons that choose the layout, open and close the keyboard and hide its text field; two labels show the text
/// being typed and the finished one.
class MobileKeyboardTester : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<MobileKeyboardTester>& c);
    // Its buttons cover the test screens' back button, which is therefore drawn, and answers, first.
    MobileKeyboardTester() { depth = -1; }
    /// The layout's name on the layout button.
    static std::string KindName(engine::keyboard::Kind kind);
    static std::string KindButton(engine::keyboard::Kind kind) { return "キーボード種類：" + KindName(kind); }

    engine::Link<engine::UILabel> Result, Typing;
    MobileKeyboard keyboard;
    engine::keyboard::Kind type = engine::keyboard::Kind::Default;
    bool hideInput = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
    // A keyboard left open would outlive its screen.
    void OnDestroy() override { keyboard.Close(); }
};

}  // namespace kx
