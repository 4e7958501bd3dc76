#include "ui/message/name_tab.hpp"

#include "text/font/text_utility.hpp"

namespace kx {
namespace {

constexpr float kNamePadding = 42.0f;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeScale = 1.08f;
constexpr Vec2 kBarShakeFrom{555.0f, 10.5f};
constexpr Vec2 kTabShakeFrom{-70.0f, 8.5f};

void Swing(engine::TransformTween& tween, Vec3 from, Vec3 to) {
    tween.duration = kShakeSeconds;
    tween.style = engine::UITweener::Style::PingPong2;
    tween.from = from;
    tween.to = to;
    tween.Play(true);
}

void Settle(Link<engine::TransformTween>& tween) {
    if (!tween) return;
    tween->SetToEnd();
    tween->DestroyNow();
    tween = {};
}

}  // namespace

void NameTab::Piece::Take(Link<engine::Object> source) {
    object = source;
    sprite = object->Get<engine::UISprite>();
    defaultHeight = object->localScale().y;
}

void NameTab::Piece::Resize(float width) {
    if (width > 0.0f) object->set_localScale({width, defaultHeight, 1.0f});
    object->set_active(width > 0.0f);
}

void NameTab::Piece::Shake(float width, Vec2 from) {
    const Vec3 size(std::max(width, 0.0f), defaultHeight, 1.0f);
    const Vec3 position = object->localPosition();
    tweenScale = object->Add<engine::TweenScale>();
    tweenPosition = object->Add<engine::TweenPosition>();
    Swing(*tweenScale, size * Vec3(kShakeScale, kShakeScale, 1.0f), size);
    Swing(*tweenPosition, Vec3(from, position.z), position);
}

void NameTab::Piece::ResetShake() {
    Settle(tweenScale);
    Settle(tweenPosition);
}

void NameTab::Init(const PrefabChildTag& tag) {
    m_bar.Take(engine::At(tag.otherGameObjectList, BarObject));
    m_tab.Take(engine::At(tag.otherGameObjectList, TabObject));
    _nameLabel = engine::At(tag.textList, Text_Name);
    Resize();
}

void NameTab::SetName(std::u16string_view name) {
    if (_nameLabel->text() == name) return;
    _nameLabel->set_text(name);
    Resize();
}

void NameTab::SetActive(bool active) {
    m_bar.object->set_active(active);
    m_tab.object->set_active(active);
    _nameLabel->object().set_active(active);
}

void NameTab::SetDispLabel(bool disp) {
    m_bar.sprite->set_enabled(disp);
    m_tab.sprite->set_enabled(disp);
}

void NameTab::ShakeNameTab(const PrefabChildTag& ctag) {
    m_bar.object = engine::At(ctag.otherGameObjectList, BarObject);
    m_tab.object = engine::At(ctag.otherGameObjectList, TabObject);
    const float width = NameWidth();
    m_bar.Shake(FRAME_WIDTH - width, kBarShakeFrom);
    m_tab.Shake(width, kTabShakeFrom);
}

void NameTab::ResetShakeNameTab() {
    m_bar.ResetShake();
    m_tab.ResetShake();
}

float NameTab::NameWidth() const {
    const std::u16string& name = _nameLabel->text();
    return name.empty() ? 0.0f : TextUtility::GetTextWidth(*_nameLabel, name + u'\u3000') + kNamePadding;
}

void NameTab::Resize() {
    const float width = NameWidth();
    m_bar.Resize(FRAME_WIDTH - width);
    m_tab.Resize(width);
}

}  // namespace kx
