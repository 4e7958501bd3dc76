/*
 * Starts tweens of position, scale and colour, reusing the one already on the object. A
 * TransformTween can also block input while it is enabled: ChangeEnabled takes the block, and
 * Release gives it back on disable or destruction. Both read blockInputOnPlay, so that field must
 * stay the same for the whole run. TweenColor builds on UITweener directly and blocks nothing.
 */
#include "engine/ui/tweens.hpp"

#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

std::span<const EnumName<BlockInputOnPlay>> EnumNames(BlockInputOnPlay) {
    using enum BlockInputOnPlay;
    // Static, because the returned span only points at the array.
    static constexpr EnumName<BlockInputOnPlay> kNames[] = {{"None", None}, {"Children", Children}, {"All", All}};
    return kNames;
}

void TransformTween::Describe(Class<TransformTween>& c) {
    c.Base<UITweener>();
    c.Field("from", &TransformTween::from);
    c.Field("to", &TransformTween::to);
    c.Field("blockInputOnPlay", &TransformTween::blockInputOnPlay);
}

void TransformTween::BeginRun(float seconds, Vec3 start, Vec3 end, BlockInputOnPlay block) {
    // This has to precede the assignments: if a run with All were followed by one with None,
    // Release would read None and leave the input locked.
    SetEnable(false);  // gives back what the run before took
    from = start;
    to = end;
    blockInputOnPlay = block;
    UITweener::BeginRun(seconds);
}

void TransformTween::ChangeEnabled() {
    if (!enabled()) return Release("disable");
    if (blockInputOnPlay == BlockInputOnPlay::Children) SendBlockInputMessage(true);
    if (blockInputOnPlay == BlockInputOnPlay::All) UICamera::LockInput(object().name);
}

void TransformTween::OnDestroy() {
    // A tween that is already disabled released its block in ChangeEnabled.
    if (enabled()) Release("OnDestroy");
}

void TransformTween::Release(std::string_view reason) {
    if (blockInputOnPlay == BlockInputOnPlay::Children) SendBlockInputMessage(false);
    if (blockInputOnPlay != BlockInputOnPlay::All) return;
    UICamera::LogBlock(fmt::format("{} unlock ({}): {}", classInfo().name(), reason, object().name));
    // Locking and unlocking both pass the object's name, so it must not change during a run.
    UICamera::UnlockInput(object().name);
}

Link<TweenPosition> TweenPosition::Begin(Object& object, float duration, Vec3 position, BlockInputOnPlay block) {
    const auto tween = object.GetOrAdd<TweenPosition>();
    // The run starts from the present position: a move from 0 to 100 that is cut off at 40 and
    // sent back to 0 goes from 40 to 0 without a jump.
    tween->BeginRun(duration, object.localPosition(), position, block);
    return tween;
}

Link<TweenScale> TweenScale::Begin(Object& object, float duration, Vec3 scale, BlockInputOnPlay block) {
    const auto tween = object.GetOrAdd<TweenScale>();
    tween->BeginRun(duration, object.localScale(), scale, block);
    return tween;
}

void TweenColor::Describe(Class<TweenColor>& c) {
    c.Base<UITweener>();
    c.Field("from", &TweenColor::from);
    c.Field("to", &TweenColor::to);
}

Link<TweenColor> TweenColor::Begin(Object& object, float duration, Color color) {
    const auto tween = object.GetOrAdd<TweenColor>();
    tween->from = tween->color();
    tween->to = color;
    tween->BeginRun(duration);
    return tween;
}

Color TweenColor::color() const {
    // The widget is looked up on each call, inactive ones included. Without one the colour reads
    // as white and set_color does nothing.
    const auto widget = object().GetInTree<UIWidget>(Search::InactiveToo);
    return widget ? widget->color : kWhite;
}

void TweenColor::set_color(Color color) {
    if (const auto widget = object().GetInTree<UIWidget>(Search::InactiveToo)) widget->color = color;
}

}  // namespace engine
