#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui.hpp"

namespace engine {
class Camera;
class RenderTexture;
class UIAtlas;
class UIFont;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

/// Test scenes of the phone interface and of text: font replacement, text drawn three ways, a button that toggles
/// and animates its label, a dump of a hierarchy and the forms of the right-pointing mark.
namespace kx {

namespace TestCommon {
/// The component of that class on the object of that name or path; throws engine::Error without one.
template <class T>
engine::Link<T> FindComponent(std::string_view path);
}  // namespace TestCommon

/// Switches the replacement of the test label's font at each release of the secondary mouse button; the base font is
/// itself again once the component goes.
class FontReplaceTest : public engine::Component {
public:
    static void Describe(engine::Class<FontReplaceTest>& c);
    static constexpr const char* kLabelPath = "UI Root (2D)/Camera/Anchor/Panel/Label";

    engine::Link<engine::UIFont> _replaceFont;
    engine::Link<engine::UILabel> _label;
    engine::Link<engine::UIFont> _originalFont;
    bool _useOriginalFont = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// Cycles the screens' language at each click of the button "UI Root (2D)/Camera/Anchor/Panel/Button": the one after
/// the current in the toolkit's list, the first after the last or when the current is none of them.
class LocalizationTest : public engine::Component {
public:
    static void Describe(engine::Class<LocalizationTest>& c);
    static constexpr const char* kButtonPath = "UI Root (2D)/Camera/Anchor/Panel/Button";
    void OnButtonClick();

private:
    void OnCreate() override;
};

/// A text shown as an interface label over the whole screen, or by the label on its object.
class UIFontTest : public engine::gui::Drawer {
public:
    enum class Means { GUI_Label = 0, GUI_Label_with_GUIStyle = 1, GUIText = 2 };
    static void Describe(engine::Class<UIFontTest>& c);

    Means _means = Means::GUI_Label;
    std::string _text;
    Means _lastMeans = Means::GUI_Label;

private:
    void OnUpdate() override;
    void OnGui() override;
};

class CodeInput;

/// The present-code entry without a keyboard's data: buttons open and close it, and its full and committed codes are
/// noted once each.
class UIInputTester : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<UIInputTester>& c);
    UIInputTester();
    ~UIInputTester() override;

    engine::Link<engine::UILabel> result01, result02, result03, result04;
    bool _isFill = false, _isCommit = false;
    CodeInput& codeInput() { return *_codeInput; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    std::unique_ptr<CodeInput> _codeInput;
};

class UIRadioButton;

/// Disables or enables a radio button once each time it is asked to.
class UIRadioButtonTestControl : public engine::Component {
public:
    static void Describe(engine::Class<UIRadioButtonTestControl>& c);
    bool toChange = false, toDisable = false;
    engine::Link<UIRadioButton> radBtn;

private:
    void OnUpdate() override;
};

/// Renders "GameObject/Main Camera" once into a texture that "Panel/CapturedTexture" keeps showing.
class CapturedWidgetTest : public engine::Component {
public:
    enum class Step { Prepare = 0, Capture = 1, Idle = 2 };
    static void Describe(engine::Class<CapturedWidgetTest>&) {}
    static constexpr const char* kCamera = "GameObject/Main Camera";
    static constexpr const char* kCube = "GameObject/Main Camera/Cube";
    static constexpr const char* kSphere = "GameObject/Main Camera/Sphere";
    static constexpr const char* kWidget = "Panel/CapturedTexture";

    engine::Link<engine::Camera> _mainCamera;
    engine::Link<engine::UITexture> _capturedTexture;
    Step _step = Step::Prepare;

    void StepPrepare();
    void StepCapture();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// A sprite of an atlas, made by hand or by the toolkit; the atlas is the scene's, or loaded by its path.
class GenerateSpriteTest : public engine::Component {
public:
    enum class Means { SetAtlasByInspector = 0, UseLoadAtlas_Manual = 1, UseLoadAtlas_UxTools = 2 };
    static void Describe(engine::Class<GenerateSpriteTest>& c);

    Means _means = Means::SetAtlasByInspector;
    engine::Link<engine::UIAtlas> _atlas;
    std::string _atlasPath = "Ux/Texture/GUIMap/navi_c01 Atlas";
    std::string _spriteName = "c01_navi0";
    engine::Link<engine::UISprite> _sprite;

    void ManualGenerate();
    /// Leaves `_atlas` as it was when nothing loads one at that path.
    void LoadAtlas(std::string_view path);
    void UxGenerate();

private:
    void OnStart() override;
};

/// A button whose press and release its label tells, and whose release toggles an "ON"/"OFF" label and plays the
/// label's tweens.
class ButtonController : public engine::Component {
public:
    static void Describe(engine::Class<ButtonController>& c);
    static constexpr const char* kPressed = "ボタンが押されました";
    static constexpr const char* kReleased = "ボタンが離されました";

    engine::Link<engine::UILabel> m_label;
    bool m_switch = false;

    void OnPress(bool pressed);
    void WhenFinishedMoveLabel();

private:
    void OnStart() override { m_switch = false; }
    void Released();
};

/// Lists an object's descendants, depth first, each before its own children, as "=>:children:name".
class PrefabAnalyze : public engine::Component {
public:
    static void Describe(engine::Class<PrefabAnalyze>& c);
    bool goCheck = false;

    void GoCheck() { AnalyzeChildGameObject(object()); }
    /// The lines of the scan, which go to the debug log.
    std::vector<std::string> AnalyzeChildGameObject(const engine::Object& object) const;
    static bool IsEndGameObject() { return false; }

private:
    void OnUpdate() override;
};

/// The forms of the right-pointing mark that texts use, and a text whose bytes were taken one by one as characters.
namespace TestMarkDefine {
inline constexpr std::string_view MarkRArrow = " \u25B6 ";
inline constexpr std::array<char16_t, 5> charMarkRArrow{0x0020, 0x00E2, 0x0096, 0x00B6, 0x0020};
inline const std::u16string MarkR(charMarkRArrow.begin(), charMarkRArrow.end());
}  // namespace TestMarkDefine

class TestMarkData : public engine::Component {
public:
    static void Describe(engine::Class<TestMarkData>& c);
    static constexpr std::array<std::uint8_t, 9> strBytesData{0xE3, 0x83, 0x86, 0xE3, 0x82, 0xB9, 0xE3, 0x83, 0x88};
    static constexpr std::array<std::uint8_t, 5> strMarkRArrow{0x20, 0xE2, 0x96, 0xB6, 0x20};

    std::string MarkRArrow;
    /// "0:" and each byte of the text's UTF-8 form in decimal, a line each.
    static std::vector<std::string> OutputStringToBin(std::string_view text);
    /// "str is:", the bytes as UTF-8, and ":".
    static std::vector<std::string> OutputBinToString(std::span<const std::uint8_t> bytes);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Logs the mark of the event scripts' texts.
class TestByteCode : public engine::Component {
public:
    static void Describe(engine::Class<TestByteCode>&) {}

private:
    void OnStart() override;
};

}  // namespace kx
