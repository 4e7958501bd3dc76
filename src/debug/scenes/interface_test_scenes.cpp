/*
 * Exercises interface parts by hand: fonts, languages, buttons with tweens, text bytes, a code
 * input, a radio button, a camera picture shown in a widget, and sprites made at run time. Objects
 * the scenes cannot do without are found by path through one helper that throws, while optional
 * ones are tested before use. Several components act on a change and not on a state: a flag or a
 * last value is compared in the frame step and then brought up to date, so the work is done once.
 * The results go to the widgets and the debug log.
 */
#include "debug/scenes/interface_test_scenes.hpp"

#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_localize_params.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_texture.hpp"
#include "engine/ui/ui_tools.hpp"
#include "online/present/code_input.hpp"
#include "port/debug.hpp"
#include "script/byte_code_constants.hpp"
#include "text/font/touch_gui_localization.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {

// Throws with the path instead of returning an empty link, so callers use the result without a
// test. The two messages tell a missing object from an object without the component.
template <class T>
engine::Link<T> TestCommon::FindComponent(std::string_view path) {
    const auto object = engine::scene::Find(path);
    if (!object) throw engine::Error(fmt::format("no object {}", path));
    const auto component = object->Get<T>();
    if (!component) throw engine::Error(fmt::format("{} lacks the component", path));
    return component;
}

void FontReplaceTest::Describe(engine::Class<FontReplaceTest>& c) {
    c.Field("_replaceFont", &FontReplaceTest::_replaceFont);
}

void FontReplaceTest::OnStart() {
    _label = TestCommon::FindComponent<engine::UILabel>(kLabelPath);
    _originalFont = _label->font;
    _useOriginalFont = true;
}

void FontReplaceTest::OnUpdate() {
    if (!engine::input::WasMouseButtonReleased(1) || !_originalFont) return;
    // The flag says which font shows now, so it is read before it is flipped: the first release
    // sets the replacement, the second an empty link, which brings the original back.
    _originalFont->replacement = _useOriginalFont ? _replaceFont : engine::Link<engine::UIFont>();
    _useOriginalFont = !_useOriginalFont;
}

void FontReplaceTest::OnDestroy() {
    // The replacement is stored in the font and not in this component, so it would stay behind if
    // it were not taken out here.
    if (_originalFont) _originalFont->replacement = nullptr;
}

void LocalizationTest::Describe(engine::Class<LocalizationTest>& c) {
    c.Operation("OnButtonClick", &LocalizationTest::OnButtonClick);
}

void LocalizationTest::OnCreate() {
    const auto button = TestCommon::FindComponent<UIButtonInvoke>(kButtonPath);
    // The method is named by text: it must stay the same as the operation name registered in
    // Describe.
    UIButtonInvoke::SetInvokeParameter(button.get(), this, "OnButtonClick", 0.0f);
}

void LocalizationTest::OnButtonClick() {
    const auto& languages = xglobal::LANG_TRIGRAPH;
    // An empty list has no language to go on to.
    if (languages.empty()) return;
    const auto current = std::ranges::find(languages, engine::UICurrentLanguage());
    // A language not in the list counts as -1, so the next one is entry 0. With three languages,
    // entry 2 also leads to 0.
    const int index = current == languages.end() ? -1 : static_cast<int>(current - languages.begin());
    TouchGUILocalization::ChangeLanguage((index + 1) % static_cast<int>(languages.size()));
}

void UIFontTest::Describe(engine::Class<UIFontTest>& c) {
    c.Field("_means", &UIFontTest::_means);
    c.Field("_text", &UIFontTest::_text);
}

void UIFontTest::OnUpdate() {
    // Works on a change of means alone. The label therefore takes `_text` at the switch to it, and
    // a later edit waits for the next switch, while OnGui reads the text afresh at each draw.
    if (_means == _lastMeans) return;
    const auto label = object().Get<engine::UILabel>();
    if (_means == Means::GUIText) {
        if (label) {
            label->set_enabled(true);
            label->set_text(std::string_view(_text));
        }
    } else if (_lastMeans == Means::GUIText && label) {
        // Reached when the label was the means until now; a change between two other means leaves
        // it alone.
        label->set_enabled(false);
    }
    _lastMeans = _means;
}

void UIFontTest::OnGui() {
    // The label component shows the text in this mode, so drawing here too would show it twice.
    if (_means == Means::GUIText) return;
    // The interface's own style stands in for a style of the scene's.
    engine::gui::Label(
        {0.0f, 0.0f, static_cast<float>(engine::screen::Width()), static_cast<float>(engine::screen::Height())}, _text);
}

void ButtonController::Describe(engine::Class<ButtonController>& c) {
    c.Field("m_label", &ButtonController::m_label);
    c.Operation("OnPress", &ButtonController::OnPress);
    // A click asked for by name is accepted and does nothing; the work is done on press and
    // release.
    c.Operation("OnClick", [](ButtonController&) {});
    c.Operation("WhenFinishedMoveLabel", &ButtonController::WhenFinishedMoveLabel);
}

void ButtonController::OnPress(bool pressed) {
    if (!pressed) return Released();
    if (m_label) m_label->set_text(std::string_view(kPressed));
}

// The switch flips before the tween and the text read it, so both follow the new state: from
// false, the label moves forward and the text says "ON". The colour tween plays forward either
// way, which is why WhenFinishedMoveLabel resets it.
void ButtonController::Released() {
    if (m_label) m_label->set_text(std::string_view(kReleased));
    m_switch = !m_switch;
    if (m_label) {
        if (const auto move = m_label->object().Get<engine::TweenPosition>()) move->Play(m_switch);
        if (const auto colour = m_label->object().Get<engine::TweenColor>()) colour->Play(true);
    }
    if (const auto shown = object().GetInTree<engine::UILabel>())
        shown->set_text(std::string_view(m_switch ? "ON" : "OFF"));
}

void ButtonController::WhenFinishedMoveLabel() {
    if (!m_label) return;
    if (const auto colour = m_label->object().Get<engine::TweenColor>()) {
        // Back to its start and stopped, ready for the next release to play it forward again.
        colour->Reset();
        colour->SetEnable(false);
    }
}

void PrefabAnalyze::Describe(engine::Class<PrefabAnalyze>& c) {
    c.Field("goCheck", &PrefabAnalyze::goCheck);
    c.Operation("GoCheck", &PrefabAnalyze::GoCheck);
}

void PrefabAnalyze::OnUpdate() {
    if (!goCheck) return;
    for (const std::string& line : AnalyzeChildGameObject(object())) Debug::Log(line);
    // Cleared after one listing, or the whole tree would be logged in every frame.
    goCheck = false;
}

// Lists the descendants depth first, a parent before its children, and leaves out the object
// itself. If it holds A and A holds B, the lines are "=>:1:A" and "=>:0:B": the number is the
// count of direct children.
std::vector<std::string> PrefabAnalyze::AnalyzeChildGameObject(const engine::Object& object) const {
    std::vector<std::string> lines;
    for (const auto& child : object.Children()) {
        if (!child) continue;
        lines.push_back(fmt::format("=>:{}:{}", child->childCount(), child->name));
        for (std::string& line : AnalyzeChildGameObject(*child)) lines.push_back(std::move(line));
    }
    return lines;
}

void TestMarkData::Describe(engine::Class<TestMarkData>& /*c*/) {}

void TestMarkData::OnCreate() { MarkRArrow.assign(strMarkRArrow.begin(), strMarkRArrow.end()); }

std::vector<std::string> TestMarkData::OutputStringToBin(std::string_view text) {
    std::vector<std::string> lines;
    // The cast gives 0 to 255 where a plain char may be signed and print below zero. "テ" is three
    // bytes in UTF-8 and gives "0:227", "0:131" and "0:134", so the five kana logged at the start
    // make 15 lines.
    for (const char byte : text) lines.push_back(fmt::format("0:{}", static_cast<std::uint8_t>(byte)));
    return lines;
}

// The bytes are copied as they are, without conversion, so they read as text only where they are
// UTF-8. The middle entry is the text; the other two frame it.
std::vector<std::string> TestMarkData::OutputBinToString(std::span<const std::uint8_t> bytes) {
    return {"str is:", std::string(bytes.begin(), bytes.end()), ":"};
}

void TestMarkData::OnStart() {
    for (const std::string& line : OutputStringToBin("テストです")) Debug::Log(line);
    for (const std::string& line : OutputBinToString(strBytesData)) Debug::Log(line);
    for (const std::string& line : OutputBinToString(strMarkRArrow)) Debug::Log(line);
    Debug::Log("MarkRArrow is :", MarkRArrow, ":");
    Debug::Log("MarkRArrow is : ▶ :");
    Debug::Log("TestMarkDefine.MarkR is :", engine::ToUtf8(TestMarkDefine::MarkR), ":");
    Debug::Log("TestMarkData.MarkR is :", engine::ToUtf8(TestMarkDefine::MarkR), ":");
}

void TestByteCode::OnStart() { Debug::Log(ByteCodeConstants::RArrow); }

}  // namespace kx

namespace kx {

void UIInputTester::Describe(engine::Class<UIInputTester>& c) {
    c.Field("result01", &UIInputTester::result01);
    c.Field("result02", &UIInputTester::result02);
    c.Field("result03", &UIInputTester::result03);
    c.Field("result04", &UIInputTester::result04);
}

UIInputTester::UIInputTester() = default;
// Defined here, where CodeInput is a complete type: the unique pointer needs that to delete it.
UIInputTester::~UIInputTester() = default;

void UIInputTester::OnStart() {
    Debug::Log("UIInputTester : Start");
    _codeInput = std::make_unique<CodeInput>();
    _codeInput->SetLabel(result01, result02, result03, result04);
}

void UIInputTester::OnGui() {
    // The input is made in OnStart; a draw before that shows no buttons.
    if (!_codeInput) return;
    if (engine::gui::Button({0.0f, 0.0f, 200.0f, 100.0f}, "開く")) {
        Debug::Log("UIInputTester : Open");
        _codeInput->Open();
        // Forgets the last round, so that a code filled and committed after reopening is logged
        // anew.
        _isFill = _isCommit = false;
    }
    if (engine::gui::Button({200.0f, 0.0f, 200.0f, 100.0f}, "閉じる")) {
        Debug::Log("UIInputTester : Close");
        _codeInput->Close();
    }
}

void UIInputTester::OnUpdate() {
    if (!_codeInput) return;
    _codeInput->UpdateLabel();
    // `_isFill` lets the message out once as the code becomes full. Taking a character away clears
    // both flags in the branch below, so filling the code again logs again.
    if (!_isFill && _codeInput->IsFillCode()) {
        Debug::Log("UIInputTester : Code Is Fill");
        _isFill = true;
    } else if (!_codeInput->IsFillCode()) {
        _isCommit = _isFill = false;
    }
    // `_isCommit` holds the message to one line however long IsCommit stays true.
    if (!_isCommit && _codeInput->IsCommit()) {
        Debug::Log("UIInputTester : Commit Code[ ", _codeInput->GetCodeText(), " ]");
        _isCommit = true;
    }
}

void UIRadioButtonTestControl::Describe(engine::Class<UIRadioButtonTestControl>& c) {
    c.Field("toChange", &UIRadioButtonTestControl::toChange);
    c.Field("toDisable", &UIRadioButtonTestControl::toDisable);
    c.Field("radBtn", &UIRadioButtonTestControl::radBtn);
}

void UIRadioButtonTestControl::OnUpdate() {
    // `toChange` is a one-shot request, used up at the end even when no button is set. `toDisable`
    // picks the direction.
    if (!toChange) return;
    if (radBtn) {
        if (toDisable) {
            radBtn->set_controlIsEnabled(false);
            radBtn->DisableMe();
        } else {
            radBtn->set_controlIsEnabled(true);
            radBtn->SetButtonState();
        }
    }
    toChange = false;
}

void CapturedWidgetTest::OnCreate() {
    _step = Step::Prepare;
    const auto paint = [](std::string_view path, engine::Color color) {
        const auto renderer = TestCommon::FindComponent<engine::MeshRenderer>(path);
        for (const Ref<engine::Material>& material : renderer->materials()) {
            if (material) material->set_color(color);
        }
    };
    paint(kCube, {0.0f, 1.0f, 0.0f, 1.0f});
    paint(kSphere, {0.0f, 0.0f, 1.0f, 1.0f});
    _mainCamera = TestCommon::FindComponent<engine::Camera>(kCamera);
    _capturedTexture = TestCommon::FindComponent<engine::UITexture>(kWidget);
    // Hidden until StepPrepare has given it a picture.
    _capturedTexture->set_enabled(false);
}

// Takes one step per late update, so that the camera can draw into the texture between Prepare and
// Capture. Running both in one call would take the target away before anything was drawn.
void CapturedWidgetTest::OnLateUpdate() {
    switch (_step) {
        case Step::Prepare: return StepPrepare();
        case Step::Capture: return StepCapture();
        case Step::Idle: return;
    }
}

void CapturedWidgetTest::StepPrepare() {
    // Returning without a change of step means that the next late update tries again.
    if (!_mainCamera || !_capturedTexture) return;
    const auto target = engine::MakeRef<engine::RenderTexture>(engine::screen::Width(), engine::screen::Height(), 24);
    // The widget and the camera share this one texture, so what the camera draws appears without a
    // copy. It is set before MakePixelPerfect, which takes the widget's size from it.
    _capturedTexture->texture = target;
    _mainCamera->set_enabled(true);
    _mainCamera->targetTexture = target;
    _capturedTexture->MakePixelPerfect();
    _capturedTexture->set_enabled(true);
    _step = Step::Capture;
}

void CapturedWidgetTest::StepCapture() {
    if (_mainCamera) {
        // With its target gone and the camera off, nothing here draws into the texture again: the
        // widget goes on showing the last picture.
        _mainCamera->targetTexture = nullptr;
        _mainCamera->set_enabled(false);
    }
    if (const auto camera = engine::scene::Find("Main Camera")) camera->set_active(false);
    _step = Step::Idle;
}

void GenerateSpriteTest::Describe(engine::Class<GenerateSpriteTest>& c) {
    c.Field("_means", &GenerateSpriteTest::_means);
    c.Field("_atlas", &GenerateSpriteTest::_atlas);
    c.Field("_atlasPath", &GenerateSpriteTest::_atlasPath);
    c.Field("_spriteName", &GenerateSpriteTest::_spriteName);
}

void GenerateSpriteTest::OnStart() {
    switch (_means) {
        // The comma runs the two calls in order: the atlas must be there before a sprite is made
        // from it.
        case Means::UseLoadAtlas_UxTools: LoadAtlas(_atlasPath), UxGenerate(); break;
        case Means::UseLoadAtlas_Manual: LoadAtlas(_atlasPath), ManualGenerate(); break;
        case Means::SetAtlasByInspector: ManualGenerate(); break;
        default: break;
    }
}

// Builds by hand what UxGenerate gets from one call. Atlas and name come before MakePixelPerfect,
// which sizes the sprite by the entry they select.
void GenerateSpriteTest::ManualGenerate() {
    const auto child = engine::ui_tools::AddChild(object(), "Sprite");
    _sprite = child->Add<engine::UISprite>();
    _sprite->atlas = _atlas;
    _sprite->spriteName = _spriteName;
    _sprite->MakePixelPerfect();
}

void GenerateSpriteTest::LoadAtlas(std::string_view path) {
    if (!UxResource::Instance) return;
    // Loaded at once, so that the atlas is there for this start.
    UxResource::Instance->Load(UxResource::LoadType::Resource, path);
    if (const auto prefab = UxResource::Instance->GetPrefabResource(path)) {
        // Replaced only when the prefab carries an atlas; after a failed load the one set in the
        // scene stays in use.
        if (const auto atlas = prefab->Get<engine::UIAtlas>()) _atlas = atlas;
    }
}

void GenerateSpriteTest::UxGenerate() {
    _sprite = engine::ui_tools::AddSprite(object(), _atlas, _spriteName);
    if (_sprite) _sprite->MakePixelPerfect();
}

}  // namespace kx
