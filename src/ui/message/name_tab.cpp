/*
 * Splits a fixed width of 580 between two objects: the tab gets the measured width of the name and
 * the bar gets what is left. Init takes both objects with their vertical scales and the label, and
 * a changed name measures and divides again. A shake adds scale and position tweens that end on
 * this same layout, using the heights kept by Init. The reset puts those tweens at their end and
 * removes them.
 */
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

// Jumps to the end value before destroying the tween, so that an object caught in mid-swing is
// left in its resting place and size. Clearing the link makes a second call harmless.
void Settle(Link<engine::TransformTween>& tween) {
    if (!tween) return;
    tween->SetToEnd();
    tween->DestroyNow();
    tween = {};
}

/// Takes the bar or the tab: its object, its sprite and the height it was made with.
void Take(Link<engine::Object> source, Link<engine::Object>& object, Link<engine::UISprite>& sprite, float& height) {
    object = source;
    sprite = object->Get<engine::UISprite>();
    height = object->localScale().y;
}

// An object without width is deactivated and keeps its former scale, so no scale of zero is ever
// set here.
void Fit(engine::Object& object, float width, float height) {
    if (width > 0.0f) object.set_localScale({width, height, 1.0f});
    object.set_active(width > 0.0f);
}

void Shake(engine::Object& object, float width, float height, Vec2 from, Link<engine::TransformTween>& scale,
           Link<engine::TransformTween>& position) {
    const Vec3 size(std::max(width, 0.0f), height, 1.0f);
    // The present position is where the swing ends, so it is read before the tweens are added. A
    // shake begun during another would take a passing position for the resting one.
    const Vec3 at = object.localPosition();
    scale = object.Add<engine::TweenScale>();
    position = object.Add<engine::TweenPosition>();
    // The swing starts 8% too large in width and height and ends at the proper size: for a name
    // width of 200, the tab goes from 216 to 200 and the bar from 410.4 to 380.
    Swing(*scale, size * Vec3(kShakeScale, kShakeScale, 1.0f), size);
    Swing(*position, Vec3(from, at.z), at);
}

}  // namespace

void NameTab::Init(const PrefabChildTag& tag) {
    Take(engine::At(tag.otherGameObjectList, BarObject), _barObj, _barSprite, _defaultBarHeight);
    Take(engine::At(tag.otherGameObjectList, TabObject), _nameTabObj, _nameTabSprite, _defaultNameTabHeight);
    _nameLabel = engine::At(tag.textList, Text_Name);
    Resize();
}

void NameTab::SetName(std::u16string_view name) {
    // An unchanged name skips both the measuring and the new layout.
    if (_nameLabel->text() == name) return;
    _nameLabel->set_text(name);
    Resize();
}

void NameTab::SetActive(bool active) {
    _barObj->set_active(active);
    _nameTabObj->set_active(active);
    _nameLabel->object().set_active(active);
}

void NameTab::SetDispLabel(bool disp) {
    _barSprite->set_enabled(disp);
    _nameTabSprite->set_enabled(disp);
}

void NameTab::ShakeNameTab(const PrefabChildTag& ctag) {
    // Only the two objects come from this tag; the label that gives the width and the recorded
    // heights are still those of Init.
    _barObj = engine::At(ctag.otherGameObjectList, BarObject);
    _nameTabObj = engine::At(ctag.otherGameObjectList, TabObject);
    const float width = NameWidth();
    Shake(*_barObj, FRAME_WIDTH - width, _defaultBarHeight, kBarShakeFrom, _barTweenScale, _barTweenPosition);
    Shake(*_nameTabObj, width, _defaultNameTabHeight, kTabShakeFrom, _ntabTweenScale, _ntabTweenPosition);
}

void NameTab::ResetShakeNameTab() {
    for (Link<engine::TransformTween>* tween :
         {&_barTweenScale, &_barTweenPosition, &_ntabTweenScale, &_ntabTweenPosition})
        Settle(*tween);
}

float NameTab::NameWidth() const {
    const std::u16string& name = _nameLabel->text();
    // The wide space is measured with the name to leave room after it. If both measure 158, the
    // padding of 42 makes the tab 200 and leaves the bar 380. No name gives 0, which hides the tab
    // and stretches the bar over the whole 580.
    return name.empty() ? 0.0f : TextUtility::GetTextWidth(*_nameLabel, name + u'\u3000') + kNamePadding;
}

void NameTab::Resize() {
    const float width = NameWidth();
    Fit(*_barObj, FRAME_WIDTH - width, _defaultBarHeight);
    Fit(*_nameTabObj, width, _defaultNameTabHeight);
}

}  // namespace kx
