#include "debug/scenes/interface_test_scenes.hpp"

#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/debug.hpp"
#include "script/byte_code_constants.hpp"

namespace kx {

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
    _originalFont->replacement = _useOriginalFont ? _replaceFont : engine::Link<engine::UIFont>();
    _useOriginalFont = !_useOriginalFont;
}

void FontReplaceTest::OnDestroy() {
    if (_originalFont) _originalFont->replacement = nullptr;
}

void UIFontTest::Describe(engine::Class<UIFontTest>& c) {
    c.Field("_means", &UIFontTest::_means);
    c.Field("_text", &UIFontTest::_text);
}

void UIFontTest::OnUpdate() {
    if (_means == _lastMeans) return;
    const auto label = object().Get<engine::UILabel>();
    if (_means == Means::GUIText) {
        if (label) {
            label->set_enabled(true);
            label->set_text(std::string_view(_text));
        }
    } else if (_lastMeans == Means::GUIText && label) {
        label->set_enabled(false);
    }
    _lastMeans = _means;
}

void UIFontTest::OnGui() {
    if (_means == Means::GUIText) return;
    // The interface's own style stands in for a style of the scene's.
    engine::gui::Label(
        {0.0f, 0.0f, static_cast<float>(engine::screen::Width()), static_cast<float>(engine::screen::Height())}, _text);
}

void ButtonController::Describe(engine::Class<ButtonController>& c) {
    c.Field("m_label", &ButtonController::m_label);
    c.Operation("OnPress", &ButtonController::OnPress);
    c.Operation("OnClick", [](ButtonController&) {});
    c.Operation("WhenFinishedMoveLabel", &ButtonController::WhenFinishedMoveLabel);
}

void ButtonController::OnPress(bool pressed) {
    if (!pressed) return Released();
    if (m_label) m_label->set_text(std::string_view(kPressed));
}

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
    goCheck = false;
}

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
    for (const char byte : text) lines.push_back(fmt::format("0:{}", static_cast<std::uint8_t>(byte)));
    return lines;
}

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
